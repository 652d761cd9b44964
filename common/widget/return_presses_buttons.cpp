#include "common/widget/return_presses_buttons.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

ReturnPressesButtons::ReturnPressesButtons(QWidget* window) : QObject(window), m_window(window) {
  qApp->installEventFilter(this);
}

bool ReturnPressesButtons::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
  if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || key->isAutoRepeat()) {
    return false;
  }
  auto* button = qobject_cast<QAbstractButton*>(watched);
  if (!button || qobject_cast<QPushButton*>(button) || button->window() != m_window ||
      !button->isEnabled() || !button->hasFocus()) {
    return false;
  }
  button->click();
  return true;
}

#include "moc_return_presses_buttons.cpp"
