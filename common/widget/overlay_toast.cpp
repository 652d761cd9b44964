#include "common/widget/overlay_toast.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QPropertyAnimation>

#include "common/infrastructure/animation/animations.h"
#include "common/scope/app_scope.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/themed_text_label.h"
#include "common/widget/button/app_icon_button.h"

namespace {

constexpr char32_t kToastCloseIcon = 0xE16A;
constexpr int kToastShadow = 8;

// The banner: the theme's secondary colour with its text and close button on top, a shade
// under it; it follows the window's width.
class ToastEntry : public QWidget {
 public:
  ToastEntry(QWidget* window, const QString& text) : QWidget(window) {
    setObjectName("overlay_toast");
    const ColorScheme& colors = AppThemeData::of(window).colorScheme;
    m_background = colors.secondary;
    const QColor foreground = colors.onSecondary;
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, AppScope::of(window)->viewPadding().top(), 0, kToastShadow);
    row->setSpacing(0);
    auto* label = new ThemedTextLabel(text, [foreground](const QWidget* w) {
      AppTextStyle style = AppThemeData::of(w).textTheme.bodyMedium;
      style.color = foreground;
      return style;
    });
    label->setObjectName("overlay_toast_text");
    label->setContentsMargins(8, 8, 8, 8);
    row->addWidget(label, 1);
    auto* close = new AppIconButton(kToastCloseIcon, foreground);
    close->setObjectName("overlay_toast_close");
    row->addWidget(close);
    QObject::connect(close, &QAbstractButton::clicked, this, [this] {
      hide();
      deleteLater();
    });
    window->installEventFilter(this);
    place(window);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize) place(static_cast<QWidget*>(watched));
    return false;
  }
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(QRect(0, 0, width(), height() - kToastShadow), m_background);
    QLinearGradient shade(0, height() - kToastShadow, 0, height());
    shade.setColorAt(0, QColor::fromRgba(0x40000000));
    shade.setColorAt(1, QColor::fromRgba(0x00000000));
    painter.fillRect(QRect(0, height() - kToastShadow, width(), kToastShadow), shade);
  }

 private:
  void place(QWidget* window) {
    resize(window->width(), heightForWidth(window->width()) > 0 ? heightForWidth(window->width())
                                                                : sizeHint().height());
  }

  QColor m_background;
};

QWidget* hostWindow(QWidget* context) {
  if (context) return context->window();
  if (QWidget* active = QApplication::activeWindow()) return active;
  return AppScope::global()->window();
}

}  // namespace

void OverlayToast::show() {
  QWidget* window = hostWindow(m_context);
  auto* entry = new ToastEntry(window, m_text);
  m_overlayEntry = entry;
  entry->move(0, 0);
  entry->show();
  entry->raise();
  if (!Animations::enabled()) return;
  auto* slide = new QPropertyAnimation(entry, "pos", entry);
  slide->setDuration(kSlideInMs);
  slide->setStartValue(QPoint(0, -entry->height()));
  slide->setEndValue(QPoint(0, 0));
  slide->setEasingCurve(QEasingCurve::OutCubic);
  slide->start(QAbstractAnimation::DeleteWhenStopped);
}
