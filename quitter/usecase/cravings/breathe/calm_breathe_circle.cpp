/*
 * Paints the breathing circle from the model's current values and passes taps back to it. The
 * widget keeps no animation state: each repaint reads size, step, count and ring progress from the
 * model, so smooth movement needs repeated update() calls besides the one tied to the changed
 * signal. The side starts at 0, so setLayoutMaximum has to be called before there is anything to
 * see.
 */
#include "quitter/usecase/cravings/breathe/calm_breathe_circle.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "common/theme/app_theme.h"
#include "common/widget/material_icon.h"
#include "quitter/usecase/cravings/breathe/calm_breathe_model.h"

namespace {

constexpr QRgb kBreathePaleBlue = 0x3061AFFF;
constexpr QRgb kBreatheBlue = 0xFF61AFFF;
constexpr QRgb kBreatheRing = 0xFFD0E8FF;
constexpr double kBreatheRingWidth = 24.0;

}  // namespace

CalmBreatheCircle::CalmBreatheCircle(CalmBreatheModel* model, QWidget* parent)
    : QWidget(parent), m_model(model) {
  setObjectName("calm_breathe_circle");
  setCursor(Qt::PointingHandCursor);
  connect(model, &CalmBreatheModel::changed, this, qOverload<>(&QWidget::update));
}

void CalmBreatheCircle::setLayoutMaximum(double layoutMaximum) {
  m_layoutMaximum = layoutMaximum;
  const int side = static_cast<int>(std::round(layoutMaximum));
  setFixedSize(side, side);
  update();
}

double CalmBreatheCircle::drawnDiameter() const {
  // The model works with its full circle size; this scales the result to the side the layout
  // granted.
  return CalmBreatheModel::drawnDiameter(m_model->animatedSize(), m_model->maxCircleSize(),
                                         m_layoutMaximum);
}

QSize CalmBreatheCircle::sizeHint() const {
  const int side = static_cast<int>(std::round(m_layoutMaximum));
  return {side, side};
}

void CalmBreatheCircle::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPointF centre = QRectF(rect()).center();
  const double side = m_layoutMaximum;
  const auto disc = [&](double diameter, QColor color) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(centre, diameter / 2, diameter / 2);
  };
  // fromRgba keeps the alpha byte; the plain QColor(QRgb) constructor would ignore it and paint
  // the pale disc opaque.
  disc(side, QColor::fromRgba(kBreathePaleBlue));
  disc(drawnDiameter(), QColor::fromRgba(kBreatheBlue));

  const BreatheStep step = m_model->step();
  const QRectF middle(centre.x() - 50, centre.y() - 50, 100, 100);
  if (step == BreatheStep::idle || step == BreatheStep::finished) {
    MaterialIcon::paint(painter, middle, 0xF00A0, 56, Qt::white, false);
  } else if (step == BreatheStep::hold) {
    MaterialIcon::paint(painter, middle, 0xE47C, 24, Qt::white, false);
  } else {
    AppTextStyle style = AppThemeData::of(this).textTheme.bodyLarge;
    style.size = 24;
    style.weight = 600;
    painter.setFont(style.font(font()));
    painter.setPen(Qt::white);
    painter.drawText(middle, Qt::AlignCenter, QString::number(m_model->count()));
  }

  const double inset = kBreatheRingWidth / 2;
  // A pen is centred on its path, so moving in by half of the 24 px width, 12 px, keeps the whole
  // stroke inside the widget.
  const QRectF ring = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
  QPen pen(QColor::fromRgba(kBreatheRing), kBreatheRingWidth);
  pen.setCapStyle(Qt::FlatCap);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(pen);
  // Progress is above 0 only in a hold and the opacity below is above 0 only in a breath, so the
  // two rings never overlap. At progress 0.25 the span is -1440, a quarter turn clockwise from the
  // top.
  const double progress = m_model->holdProgress();
  if (progress > 0) {
    // Clockwise from the top; Qt counts angles counter-clockwise in 1/16 degrees.
    painter.drawArc(ring, 90 * 16, static_cast<int>(-progress * 360 * 16));
  }
  const double opacity = m_model->progressBarOpacity();
  if (opacity > 0) {
    painter.setOpacity(opacity);
    painter.drawEllipse(ring);
  }
}

void CalmBreatheCircle::mouseReleaseEvent(QMouseEvent* event) {
  const QPointF centre = QRectF(rect()).center();
  const QPointF offset = event->position() - centre;
  // Only the disc answers: the square's corners lie outside the ink's circle.
  if (std::hypot(offset.x(), offset.y()) <= m_layoutMaximum / 2) m_model->tap();
}

#include "moc_calm_breathe_circle.cpp"
