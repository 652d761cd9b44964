#include "common/widget/circular_percent_indicator.h"

#include <QEasingCurve>
#include <QPainter>
#include <QVariantAnimation>
#include <algorithm>
#include <cmath>

#include "common/infrastructure/animation/animations.h"

namespace {

// The ease curve: cubic (0.25, 0.1) (0.25, 1.0).
QEasingCurve percentIndicatorEase() {
  QEasingCurve curve(QEasingCurve::BezierSpline);
  curve.addCubicBezierSegment(QPointF(0.25, 0.1), QPointF(0.25, 1.0), QPointF(1.0, 1.0));
  return curve;
}

}  // namespace

CircularPercentIndicator::CircularPercentIndicator(Style style, QWidget* parent)
    : QWidget(parent), m_style(std::move(style)) {
  setAttribute(Qt::WA_TranslucentBackground);
  if (m_style.animationDuration.count() > 0) {
    m_animation = new QVariantAnimation(this);
    m_animation->setDuration(static_cast<int>(m_style.animationDuration.count()));
    m_animation->setEasingCurve(percentIndicatorEase());
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
      m_shown = value.toDouble();
      update();
    });
  }
}

void CircularPercentIndicator::setPercent(double percent) {
  const double target = std::clamp(std::isnan(percent) ? 0.0 : percent, 0.0, 1.0);
  if (target == m_target && (!m_animation || m_animation->state() != QAbstractAnimation::Running)) {
    return;
  }
  m_target = target;
  if (m_animation && Animations::enabled()) {
    m_animation->stop();
    m_animation->setStartValue(m_shown);
    m_animation->setEndValue(m_target);
    m_animation->start();
  } else {
    m_shown = m_target;
    update();
  }
}

void CircularPercentIndicator::setProgressColor(const QColor& color) {
  m_style.progressColor = color;
  update();
}

void CircularPercentIndicator::setBackgroundColor(const QColor& color) {
  m_style.backgroundColor = color;
  update();
}

void CircularPercentIndicator::setCenter(QWidget* center) {
  m_center = center;
  center->setParent(this);
  center->show();
  resizeEvent(nullptr);
}

QSize CircularPercentIndicator::sizeHint() const {
  const int side = static_cast<int>(std::ceil(2 * m_style.radius));
  return {side, side};
}

void CircularPercentIndicator::resizeEvent(QResizeEvent*) {
  if (!m_center) return;
  const QSize size = m_center->sizeHint().boundedTo(this->size());
  m_center->setGeometry(QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2),
                              size));
}

void CircularPercentIndicator::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // The line is centred on the circle of the radius less half its width, inside the box.
  const double inset = m_style.lineWidth / 2;
  const double diameter = 2 * m_style.radius - m_style.lineWidth;
  const QRectF circle((width() - 2 * m_style.radius) / 2 + inset,
                      (height() - 2 * m_style.radius) / 2 + inset, diameter, diameter);
  QPen pen(m_style.backgroundColor, m_style.lineWidth);
  painter.setPen(pen);
  painter.drawEllipse(circle);
  if (m_shown <= 0) return;
  pen.setColor(m_style.progressColor);
  pen.setCapStyle(Qt::RoundCap);
  painter.setPen(pen);
  // Qt counts sixteenths of a degree anticlockwise from three o'clock.
  painter.drawArc(circle, 90 * 16, static_cast<int>(-m_shown * 360 * 16));
}

#include "moc_circular_percent_indicator.cpp"
