#include "common/widget/layout/red_dot.h"

#include <QPainter>

RedDot::RedDot(QWidget* parent) : QWidget(parent) {
  setObjectName("red_dot");
  setFixedSize(6, 6);
}

void RedDot::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor::fromRgba(kColor));
  painter.drawEllipse(rect());
}

#include "moc_red_dot.cpp"
