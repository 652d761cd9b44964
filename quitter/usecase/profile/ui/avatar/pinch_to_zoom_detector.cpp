/*
 * Wraps a child widget and turns pinches and taps into two callbacks. Touch pinches and touchpad
 * zooms arrive as different events, and both are reduced to a scale for pinched().
 */
#include "quitter/usecase/profile/ui/avatar/pinch_to_zoom_detector.h"

#include <QGestureEvent>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPinchGesture>
#include <QVBoxLayout>

PinchToZoomDetector::PinchToZoomDetector(QWidget* child, std::function<void()> onPinch,
                                         std::function<void()> onTap, QWidget* parent)
    : QWidget(parent), m_onPinch(std::move(onPinch)), m_onTap(std::move(onTap)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(child);
  grabGesture(Qt::PinchGesture);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void PinchToZoomDetector::pinched(double scale) {
  // Called without a test, so the constructor must be given a non-empty onPinch; onTap may be
  // empty.
  if (scale != 1.0) m_onPinch();
}

bool PinchToZoomDetector::event(QEvent* event) {
  if (event->type() == QEvent::Gesture) {
    auto* gestures = static_cast<QGestureEvent*>(event);
    if (auto* pinch = static_cast<QPinchGesture*>(gestures->gesture(Qt::PinchGesture))) {
      pinched(pinch->totalScaleFactor());
      return true;
    }
  }
  if (event->type() == QEvent::NativeGesture) {
    auto* gesture = static_cast<QNativeGestureEvent*>(event);
    // A touchpad's zoom reports the change of scale.
    if (gesture->gestureType() == Qt::ZoomNativeGesture) {
      // A change of 0.05 becomes a scale of 1.05; a change of 0 becomes 1 and runs nothing.
      pinched(1.0 + gesture->value());
      return true;
    }
  }
  return QWidget::event(event);
}

void PinchToZoomDetector::mouseReleaseEvent(QMouseEvent* event) {
  // Letting go outside the widget does not count as a tap.
  if (m_onTap && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    m_onTap();
  }
}

#include "moc_pinch_to_zoom_detector.cpp"
