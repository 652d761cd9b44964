/*
 * Builds the sheet's column of handle, title and content, paints its rounded surface and lets the
 * user pull it down to close it. showAppBottomSheet puts the sheet in a modal page and waits for
 * that page's result. A drag goes through press, move and release: m_dragStartY holds a value only
 * while one is under way, and m_restingY is the position to return to. With dragging disabled the
 * press sets neither, so the other two handlers do nothing.
 */
#include "common/widget/app_bottom_sheet.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "common/navigation/app_navigator.h"
#include "common/scope/app_scope.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/dark_mode_checker.h"
#include "common/widget/app_bottom_sheet_title.h"
#include "common/widget/modal_route_page.h"

namespace {

// The drag handle: a 32 by 4 pill in the middle of a 48 high strip.
class DragHandle : public QWidget {
 public:
  DragHandle() {
    setObjectName("drag_handle");
    setFixedHeight(48);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Presses on the handle pass through to the sheet, whose mouse handlers do the dragging.
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor color = AppThemeData::of(this).colorScheme.onSurfaceVariant;
    color.setAlphaF(0.4);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    // Centred both ways: 22 above, 4 of pill and 22 below make up the 48.
    painter.drawRoundedRect(QRectF(width() / 2.0 - 16, 22, 32, 4), 2, 2);
  }
};

}  // namespace

AppBottomSheet::AppBottomSheet(QWidget* content, AppBottomSheetOptions options,
                               const QMargins& insets, QWidget* parent)
    : QWidget(parent), m_options(std::move(options)) {
  setObjectName("app_bottom_sheet");
  auto* column = new QVBoxLayout(this);
  // The side insets are kept whatever the options say. With insets of 24 at the top and 16 at the
  // bottom, the default options give a top margin of 0 and a bottom margin of 16.
  column->setContentsMargins(insets.left(), m_options.useSafeArea ? insets.top() : 0,
                             insets.right(),
                             m_options.extendBodyBehindNavigationBar ? 0 : insets.bottom());
  column->setSpacing(0);
  if (m_options.showDragHandle) column->addWidget(new DragHandle);
  if (m_options.title) column->addWidget(new AppBottomSheetTitle(m_options.title));
  // Widens the content to the sheet while leaving its own vertical policy in force.
  content->setSizePolicy(QSizePolicy::Expanding, content->sizePolicy().verticalPolicy());
  column->addWidget(content, 1);
}

NavigationBarStyle AppBottomSheet::navigationBarStyle() const {
  NavigationBarStyle style;
  style.lightIcons = isDarkMode(this);
  return style;
}

int AppBottomSheet::heightForWidth(int width) const { return layout()->totalHeightForWidth(width); }

void AppBottomSheet::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF box = rect();
  const double r = kTopCornerRadius;
  QPainterPath shape;
  shape.moveTo(box.left(), box.bottom() + 1);
  shape.lineTo(box.left(), box.top() + r);
  shape.quadTo(box.left(), box.top(), box.left() + r, box.top());
  shape.lineTo(box.right() + 1 - r, box.top());
  shape.quadTo(box.right() + 1, box.top(), box.right() + 1, box.top() + r);
  shape.lineTo(box.right() + 1, box.bottom() + 1);
  shape.closeSubpath();
  painter.fillPath(shape, m_options.backgroundColor.value_or(
                              AppThemeData::of(this).bottomSheetTheme.backgroundColor));
}

void AppBottomSheet::mousePressEvent(QMouseEvent* event) {
  // Accepted even when no drag starts, so that the press does not travel on to the parent widget.
  event->accept();
  if (!m_options.enableDrag || event->button() != Qt::LeftButton) return;
  // Measured on the screen, because the sheet moves during the drag and positions relative to it
  // would shift along.
  m_dragStartY = event->globalPosition().y();
  m_restingY = y();
}

void AppBottomSheet::mouseMoveEvent(QMouseEvent* event) {
  if (!m_dragStartY) return;
  // The sheet never rises above its resting place: pressed at 500, the pointer at 470 gives 0 and
  // at 560 gives 60.
  const int dragged = std::max(0, static_cast<int>(event->globalPosition().y() - *m_dragStartY));
  move(x(), m_restingY + dragged);
}

void AppBottomSheet::mouseReleaseEvent(QMouseEvent* event) {
  if (!m_dragStartY) return;
  const double dragged = event->globalPosition().y() - *m_dragStartY;
  m_dragStartY.reset();
  // Pulled down past half its height, the sheet goes; otherwise it settles back.
  if (dragged > height() / 2.0) {
    AppNavigator(this).pop(std::nullopt);
  } else {
    move(x(), m_restingY);
  }
}

QCoro::Task<std::optional<NavigationResult>> showAppBottomSheet(QWidget* context,
                                                                std::function<QWidget*()> builder,
                                                                AppBottomSheetOptions options) {
  // Both flags are read before the options are moved into the sheet.
  const bool dismissible = options.isDismissible;
  const bool fullHeight = options.isScrollControlled;
  auto* sheet =
      new AppBottomSheet(builder(), std::move(options), AppScope::of(context)->viewPadding());
  auto* page = new ModalRoutePage(sheet, ModalRoutePage::Placement::bottom, dismissible);
  page->setFullHeightAllowed(fullHeight);
  co_return co_await ModalRoutePage::show(context, page);
}

#include "moc_app_bottom_sheet.cpp"
