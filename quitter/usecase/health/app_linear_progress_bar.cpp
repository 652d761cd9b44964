#include "quitter/usecase/health/app_linear_progress_bar.h"

#include <QEasingCurve>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>
#include <algorithm>

#include "common/infrastructure/animation/animations.h"
#include "common/theme/app_theme_data.h"

AppLinearProgressBar::AppLinearProgressBar(double value, QWidget* parent)
    : QWidget(parent), m_value(value), m_animation(new QVariantAnimation(this)) {
  setObjectName("app_linear_progress_bar");
  setFixedHeight(kHeight);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  m_animation->setDuration(1000);
  QEasingCurve ease(QEasingCurve::BezierSpline);
  ease.addCubicBezierSegment(QPointF(0.25, 0.1), QPointF(0.25, 1.0), QPointF(1.0, 1.0));
  m_animation->setEasingCurve(ease);
  connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& shown) {
    m_shown = shown.toDouble();
    update();
  });
}

void AppLinearProgressBar::setValue(double value) {
  if (value == m_value) return;
  m_value = value;
  if (m_shownOnce) animateToValue();
}

void AppLinearProgressBar::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (m_shownOnce) return;
  m_shownOnce = true;
  animateToValue();
}

void AppLinearProgressBar::animateToValue() {
  m_animation->stop();
  if (!Animations::enabled()) {
    m_shown = m_value;
    update();
    return;
  }
  m_animation->setStartValue(m_shown);
  m_animation->setEndValue(m_value);
  m_animation->start();
}

void AppLinearProgressBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const bool dark = AppThemeData::of(this).isDark();
  const double radius = height() / 2.0;
  QPainterPath track;
  track.addRoundedRect(QRectF(rect()), radius, radius);
  painter.fillPath(track, dark ? QColor(39, 39, 39) : QColor(219, 219, 219));
  const double width = std::clamp(m_shown, 0.0, 1.0) * this->width();
  if (width <= 0) return;
  // The bar starts on the reading direction's start side.
  const double left = layoutDirection() == Qt::RightToLeft ? this->width() - width : 0;
  QPainterPath bar;
  bar.addRoundedRect(QRectF(left, 0, width, height()), radius, radius);
  painter.fillPath(bar, m_value >= 1.0 ? QColor(97, 175, 255) : QColor(244, 162, 140));
}

#include "moc_app_linear_progress_bar.cpp"
