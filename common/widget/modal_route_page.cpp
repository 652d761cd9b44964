#include "common/widget/modal_route_page.h"

#include <QDebug>
#include <QMouseEvent>
#include <QPainter>

#include "common/common_log.h"
#include "common/navigation/app_navigator.h"
#include "common/navigation/navigator.h"

namespace {
constexpr int kDialogInsetH = 40;
constexpr int kDialogInsetV = 24;
constexpr int kDialogMinWidth = 280;
constexpr int kDialogMaxWidth = 560;
constexpr int kSheetMaxWidth = 640;

Navigator* rootNavigator(const QWidget* context) {
  Navigator* root = Navigator::of(context);
  while (root && root->parentWidget()) {
    Navigator* outer = Navigator::of(root->parentWidget());
    if (!outer) break;
    root = outer;
  }
  return root;
}

int contentHeightFor(const QWidget* content, int width) {
  const int preferred =
      content->hasHeightForWidth() ? content->heightForWidth(width) : content->sizeHint().height();
  return std::max(preferred, content->minimumSizeHint().height());
}
}  // namespace

ModalRoutePage::ModalRoutePage(QWidget* content, Placement placement, bool barrierDismissible,
                               QWidget* parent)
    : QWidget(parent),
      m_content(content),
      m_placement(placement),
      m_barrierDismissible(barrierDismissible) {
  setObjectName("modal_barrier");
  m_content->setParent(this);
  setAttribute(Qt::WA_NoSystemBackground);
}

void ModalRoutePage::setFullHeightAllowed(bool allowed) {
  m_fullHeightAllowed = allowed;
  placeContent();
}

QCoro::Task<std::optional<NavigationResult>> ModalRoutePage::show(QWidget* context,
                                                                  ModalRoutePage* page) {
  Navigator* navigator = rootNavigator(context);
  if (!navigator) {
    qCWarning(lcWidget) << "A dialog or sheet was shown outside any navigator";
    delete page;
    co_return NavigationResult::error();
  }
  auto completion =
      navigator->push(std::make_unique<Route>(page, RouteSettings{}, RouteTransition::overlay));
  page->m_content->setFocus();
  co_return co_await *completion;
}

void ModalRoutePage::handleSystemBack() {
  if (m_barrierDismissible) AppNavigator(this).pop(std::nullopt);
}

void ModalRoutePage::placeContent() {
  const QRect area = rect();
  QRect box;
  if (m_placement == Placement::centre) {
    const int available = area.width() - 2 * kDialogInsetH;
    const int width =
        std::min(std::max(available, std::min(kDialogMinWidth, area.width())), kDialogMaxWidth);
    const int height =
        std::min(contentHeightFor(m_content, width), area.height() - 2 * kDialogInsetV);
    box =
        QRect(area.center().x() - width / 2 + 1, area.center().y() - height / 2 + 1, width, height);
  } else {
    const int width = std::min(area.width(), kSheetMaxWidth);
    const int maxHeight = m_fullHeightAllowed ? area.height() : area.height() * 9 / 16;
    const int height = std::min(contentHeightFor(m_content, width), maxHeight);
    box = QRect(area.center().x() - width / 2 + 1, area.bottom() - height + 1, width, height);
  }
  m_content->setGeometry(box);
}

void ModalRoutePage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placeContent();
}

bool ModalRoutePage::event(QEvent* event) {
  // The content asked for another size (its text or layout changed).
  if (event->type() == QEvent::LayoutRequest) placeContent();
  return QWidget::event(event);
}

void ModalRoutePage::paintEvent(QPaintEvent*) {
  QPainter(this).fillRect(rect(), QColor::fromRgba(kBarrierColor));
}

void ModalRoutePage::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (m_content->geometry().contains(event->position().toPoint())) return;
  handleSystemBack();
}

#include "moc_modal_route_page.cpp"
