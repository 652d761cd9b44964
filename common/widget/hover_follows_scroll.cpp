#include "common/widget/hover_follows_scroll.h"

#include <QApplication>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

HoverFollowsScroll::HoverFollowsScroll(QWidget* window) : QObject(window), m_window(window) {
  qApp->installEventFilter(this);
}

bool HoverFollowsScroll::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Wheel) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || widget->window() != m_window) return false;
  m_pointer = static_cast<QWheelEvent*>(event)->globalPosition();
  // A wheel event goes up the parents until one scrolls: one move after it is enough.
  if (m_pending) return false;
  m_pending = true;
  QMetaObject::invokeMethod(this, &HoverFollowsScroll::movePointerInPlace, Qt::QueuedConnection);
  return false;
}

void HoverFollowsScroll::movePointerInPlace() {
  m_pending = false;
  QWindow* handle = m_window->windowHandle();
  if (!handle) return;
  // The still pointer "moves" where it is, so the window finds what lies under it now.
  const QPointF local = handle->mapFromGlobal(m_pointer);
  QMouseEvent move(QEvent::MouseMove, local, local, m_pointer, Qt::NoButton,
                   QGuiApplication::mouseButtons(), QGuiApplication::keyboardModifiers());
  QCoreApplication::sendEvent(handle, &move);
}

#include "moc_hover_follows_scroll.cpp"
