/*
 * Puts one content widget in a padded layout and paints the background behind it. The Look given
 * to the constructor decides both the margins and the painting, where a border and a side line
 * exclude each other.
 */
#include "quitter/usecase/moderation/side_line_box.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

SideLineBox::SideLineBox(QWidget* content, Look look, QWidget* parent)
    : QWidget(parent), m_look(std::move(look)) {
  auto* layout = new QVBoxLayout(this);
  QMargins padding = m_look.padding;
  if (!m_look.bordered) padding.setLeft(padding.left() + m_look.lineWidth);
  layout->setContentsMargins(padding);
  layout->addWidget(content);
}

void SideLineBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // Half a pixel in on each side, so a 1 px pen stays inside the widget: a width of 100 is drawn
  // from 0.5 to 99.5.
  const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  QPainterPath shape;
  shape.addRoundedRect(box, m_look.radius, m_look.radius);
  painter.fillPath(shape, m_look.fill);
  if (m_look.bordered) {
    painter.setPen(QPen(m_look.line, 1));
    painter.drawPath(shape);
    return;
  }
  // Clipping makes the straight line follow the rounded corners.
  painter.setClipPath(shape);
  const bool rtl = layoutDirection() == Qt::RightToLeft;
  painter.fillRect(QRectF(rtl ? width() - m_look.lineWidth : 0, 0, m_look.lineWidth, height()),
                   m_look.line);
}

#include "moc_side_line_box.cpp"
