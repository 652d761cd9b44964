#include "quitter/usecase/onboarding/api/overlay_back_button.h"

#include <QEvent>

OverlayBackButton::OverlayBackButton(QWidget* page, std::function<void()> onBack)
    : AppBarBackButton(std::move(onBack), std::nullopt, page) {
  setObjectName("onboarding_back_button");
  page->installEventFilter(this);
  place();
}

bool OverlayBackButton::event(QEvent* event) {
  // Skips the app bar's rule that hides the button where the route cannot be popped.
  return AppIconButton::event(event);
}

bool OverlayBackButton::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parent() &&
      (event->type() == QEvent::Resize || event->type() == QEvent::LayoutDirectionChange ||
       event->type() == QEvent::Show)) {
    place();
  }
  return AppBarBackButton::eventFilter(watched, event);
}

void OverlayBackButton::place() {
  auto* page = parentWidget();
  resize(sizeHint());
  const int x = page->layoutDirection() == Qt::RightToLeft ? page->width() - width() : 0;
  move(x, 0);
  raise();
}

#include "moc_overlay_back_button.cpp"
