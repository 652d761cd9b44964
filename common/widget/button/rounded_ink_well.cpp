#include "common/widget/button/rounded_ink_well.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "common/theme/app_theme_data.h"

RoundedInkWell::RoundedInkWell(QWidget* child, std::function<void()> onTap, double radius,
                               QWidget* parent)
    : QWidget(parent), m_onTap(std::move(onTap)), m_radius(radius) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(child);
  setCursor(Qt::PointingHandCursor);
}

void RoundedInkWell::paintEvent(QPaintEvent*) {
  if (!showsWash()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const double radius = std::min({m_radius, width() / 2.0, height() / 2.0});
  QPainterPath shape;
  shape.addRoundedRect(QRectF(rect()), radius, radius);
  QColor wash = AppThemeData::of(this).splashColor;
  if (!m_pressed) wash.setAlphaF(wash.alphaF() / 2);
  painter.fillPath(shape, wash);
}

void RoundedInkWell::mousePressEvent(QMouseEvent*) {
  m_pressed = true;
  update();
}

void RoundedInkWell::mouseReleaseEvent(QMouseEvent* event) {
  const bool tapped = m_pressed && rect().contains(event->position().toPoint());
  m_pressed = false;
  update();
  if (tapped && m_onTap) {
    auto onTap = m_onTap;
    onTap();
  }
}

void RoundedInkWell::enterEvent(QEnterEvent*) {
  m_hovered = true;
  update();
}

void RoundedInkWell::leaveEvent(QEvent*) {
  m_hovered = false;
  update();
}

#include "moc_rounded_ink_well.cpp"
