#include "common/widget/autopop_screen.h"

#include <QTimer>

#include "common/navigation/app_navigator.h"

AutoPopScreen::AutoPopScreen(QWidget* parent) : QWidget(parent) {
  setObjectName("auto_pop_screen");
}

void AutoPopScreen::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (m_popScheduled) return;
  m_popScheduled = true;
  // After the frame that shows it; nothing happens when it is gone by then.
  QTimer::singleShot(0, this, [this] { AppNavigator(this).pop(); });
}
