#include "quitter/usecase/cravings/breathe/calm_breathe_step_marker.h"

#include <QPainter>

CalmBreatheStepMarker::CalmBreatheStepMarker(QSize size, QColor color, QWidget* parent)
    : QWidget(parent), m_color(color) {
  setFixedSize(size);
}

void CalmBreatheStepMarker::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(m_color);
  const double radius = std::min(width(), height()) / 2.0;
  painter.drawRoundedRect(QRectF(rect()), radius, radius);
}

#include "moc_calm_breathe_step_marker.cpp"
