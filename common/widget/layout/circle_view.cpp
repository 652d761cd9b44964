#include "common/widget/layout/circle_view.h"

#include <QPainter>

Circle::Circle(int size, QColor color, QWidget* parent)
    : QWidget(parent), m_size(size), m_color(std::move(color)) {
  setFixedSize(size, size);
}

void Circle::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(m_color);
  painter.drawEllipse(rect());
}

#include "moc_circle_view.cpp"
