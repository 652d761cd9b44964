#include "common/widget/autopop_screen.h"

#include <QTimer>

#include "common/navigation/app_navigator.h"
#include "common/navigation/navigator.h"

AutoPopScreen::AutoPopScreen(QWidget* parent) : QWidget(parent) {
  setObjectName("auto_pop_screen");
}

void AutoPopScreen::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (m_popScheduled) return;
  m_popScheduled = true;
  // After the frame that shows it; nothing happens when it is gone by then. It closes only its
  // own page, and never the first one: popping the first page would close the app.
  QTimer::singleShot(0, this, [this] {
    const Navigator* navigator = Navigator::of(this);
    if (!navigator || !navigator->canPop()) return;
    const QWidget* top = navigator->currentRoute()->page();
    if (top != this && !top->isAncestorOf(this)) {
      // A page came above it meanwhile: it closes once it shows again.
      m_popScheduled = false;
      return;
    }
    AppNavigator(this).pop();
  });
}

#include "moc_autopop_screen.cpp"
