/*
 * Holds the square frame in the picture's own pixels and converts to screen coordinates only to
 * paint and to drag, so resizing the widget leaves the crop unchanged. Mouse, wheel and pinch
 * input ends in moveBy() or scaleBy(), which change the frame, bring it back inside the picture
 * and ask for a repaint.
 */
#include "quitter/usecase/profile/ui/avatar/square_crop_view.h"

#include <QGestureEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPinchGesture>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

SquareCropView::SquareCropView(QImage image, QWidget* parent)
    : QWidget(parent), m_image(std::move(image)) {
  setObjectName("square_crop_view");
  const int side = std::min(m_image.width(), m_image.height());
  // A 1200 x 800 picture starts with an 800 x 800 frame at (200, 0).
  m_crop = QRect((m_image.width() - side) / 2, (m_image.height() - side) / 2, side, side);
  setCursor(Qt::OpenHandCursor);
  grabGesture(Qt::PinchGesture);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

double SquareCropView::scale() const {
  if (m_image.isNull()) return 1.0;
  // The smaller ratio lets the whole picture fit: 1200 x 800 in a 600 x 600 widget gives min(0.5,
  // 0.75) = 0.5, so it is shown as 600 x 400 with bands of 100 above and below.
  return std::min(width() / double(m_image.width()), height() / double(m_image.height()));
}

QRectF SquareCropView::shownRect() const {
  const QSizeF shown = QSizeF(m_image.size()) * scale();
  return QRectF(QPointF((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown);
}

void SquareCropView::keepInside() {
  // The side is limited first, so the upper bounds given to clamp below cannot be negative.
  const int side = std::min({m_crop.width(), m_image.width(), m_image.height()});
  const int x = std::clamp(m_crop.x(), 0, m_image.width() - side);
  const int y = std::clamp(m_crop.y(), 0, m_image.height() - side);
  m_crop = QRect(x, y, side, side);
}

void SquareCropView::moveBy(const QPointF& onScreen) {
  const double pixels = scale();
  if (pixels <= 0) return;
  // At a scale of 0.5, a drag of 10 screen pixels moves the frame by 20 picture pixels.
  m_crop.translate(qRound(onScreen.x() / pixels), qRound(onScreen.y() / pixels));
  keepInside();
  update();
}

void SquareCropView::scaleBy(double factor) {
  // With a shorter side of 800 the frame stays between 100 and 800 pixels wide.
  const int shorter = std::min(m_image.width(), m_image.height());
  const int side = std::clamp(int(std::lround(m_crop.width() * factor)), std::max(1, shorter / 8),
                              shorter);
  const QPoint centre = m_crop.center();
  m_crop = QRect(centre.x() - side / 2, centre.y() - side / 2, side, side);
  // Growing near an edge can push the frame out of the picture; it is then shifted back, not
  // shrunk.
  keepInside();
  update();
}

void SquareCropView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  painter.fillRect(rect(), Qt::black);
  const QRectF shown = shownRect();
  painter.drawImage(shown, m_image);
  const double pixels = scale();
  const QRectF frame(shown.topLeft() + QPointF(m_crop.x(), m_crop.y()) * pixels,
                     QSizeF(m_crop.size()) * pixels);
  // The path's default odd-even fill leaves the inner rectangle out, so only the picture around
  // the frame is dimmed.
  QPainterPath outside;
  outside.addRect(shown);
  outside.addRect(frame);
  painter.fillPath(outside, QColor(0, 0, 0, 150));
  painter.setPen(QPen(Qt::white, 2));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(frame);
  // The thirds, to centre a face.
  painter.setPen(QPen(QColor(255, 255, 255, 110), 1));
  for (int i = 1; i < 3; ++i) {
    const double x = frame.left() + frame.width() * i / 3;
    const double y = frame.top() + frame.height() * i / 3;
    painter.drawLine(QPointF(x, frame.top()), QPointF(x, frame.bottom()));
    painter.drawLine(QPointF(frame.left(), y), QPointF(frame.right(), y));
  }
}

void SquareCropView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  m_dragFrom = event->position();
  setCursor(Qt::ClosedHandCursor);
}

void SquareCropView::mouseMoveEvent(QMouseEvent* event) {
  if (!m_dragFrom) return;
  moveBy(event->position() - *m_dragFrom);
  // The start follows the pointer, so each move adds only the distance since the last event.
  m_dragFrom = event->position();
}

void SquareCropView::mouseReleaseEvent(QMouseEvent*) {
  m_dragFrom.reset();
  setCursor(Qt::OpenHandCursor);
}

void SquareCropView::wheelEvent(QWheelEvent* event) {
  // Up makes the frame smaller: the picture seems to come closer.
  const double notches = event->angleDelta().y() / 120.0;
  // Two notches up give a factor of 0.81, one notch down about 1.11.
  if (notches != 0) scaleBy(std::pow(0.9, notches));
}

bool SquareCropView::event(QEvent* event) {
  if (event->type() == QEvent::Gesture) {
    auto* gestures = static_cast<QGestureEvent*>(event);
    if (auto* pinch = static_cast<QPinchGesture*>(gestures->gesture(Qt::PinchGesture))) {
      // Inverted to match the wheel: spreading the fingers by 1.25 makes the frame 0.8 times as
      // wide.
      if (pinch->scaleFactor() > 0) scaleBy(1.0 / pinch->scaleFactor());
      return true;
    }
  }
  return QWidget::event(event);
}

#include "moc_square_crop_view.cpp"
