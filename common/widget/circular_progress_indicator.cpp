#include "common/widget/circular_progress_indicator.h"

#include <QPainter>
#include <QVariantAnimation>
#include <cmath>

#include "common/theme/app_theme_data.h"

namespace {
constexpr int kCycleMs = 1333 * 2;
}

CircularProgressIndicator::CircularProgressIndicator(double strokeWidth,
                                                     std::optional<QColor> color, QWidget* parent)
    : QWidget(parent),
      m_strokeWidth(strokeWidth),
      m_color(color),
      m_animation(new QVariantAnimation(this)) {
  setObjectName("circular_progress_indicator");
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  m_animation->setStartValue(0.0);
  m_animation->setEndValue(1.0);
  m_animation->setDuration(kCycleMs);
  m_animation->setLoopCount(-1);
  connect(m_animation, &QVariantAnimation::valueChanged, this, [this] { update(); });
}

bool CircularProgressIndicator::isAnimating() const {
  return m_animation->state() == QAbstractAnimation::Running;
}

void CircularProgressIndicator::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  m_animation->start();
}

void CircularProgressIndicator::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  m_animation->stop();
}

void CircularProgressIndicator::paintEvent(QPaintEvent*) {
  const double t = m_animation->currentValue().toDouble();
  // Two growths per cycle: the head runs ahead, then the tail catches up, while all turns.
  // Offset by a quarter so that the first frame already shows a good part of the arc.
  const double phase = std::fmod(t * 2.0 + 0.25, 1.0);
  const double eased = phase < 0.5 ? 2 * phase * phase : 1 - std::pow(-2 * phase + 2, 2) / 2;
  const double sweep = 10.0 + 260.0 * (phase < 0.5 ? eased * 2 : (1 - eased) * 2);
  const double start = 360.0 * t * 1.5 + (phase < 0.5 ? 0.0 : 260.0 * (eased - 0.5) * 2);

  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QPen pen(m_color.value_or(AppThemeData::of(this).colorScheme.primary), m_strokeWidth);
  pen.setCapStyle(Qt::SquareCap);
  painter.setPen(pen);
  const double side = std::min(width(), height()) - m_strokeWidth;
  const QRectF box((width() - side) / 2, (height() - side) / 2, side, side);
  painter.drawArc(box, static_cast<int>(-(start)*16), static_cast<int>(-sweep * 16));
}

#include "moc_circular_progress_indicator.cpp"
