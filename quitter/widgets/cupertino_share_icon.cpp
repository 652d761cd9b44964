#include "quitter/widgets/cupertino_share_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

CupertinoShareIcon::CupertinoShareIcon(double size, std::optional<QColor> color, QWidget* parent)
    : QWidget(parent), m_size(size), m_color(std::move(color)) {
  setFixedSize(sizeHint());
}

QSize CupertinoShareIcon::sizeHint() const {
  const int side = static_cast<int>(std::ceil(m_size));
  return {side, side};
}

void CupertinoShareIcon::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  paint(painter, rect(), m_size, m_color.value_or(palette().color(QPalette::WindowText)));
}

void CupertinoShareIcon::paint(QPainter& painter, const QRectF& area, double size,
                               const QColor& color) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const double s = size;
  QPen pen(color, s * 0.075);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  const double left = area.left() + (area.width() - s) / 2;
  const double top = area.top() + (area.height() - s) / 2;
  auto at = [&](double x, double y) { return QPointF(left + x * s, top + y * s); };
  QPainterPath box;
  box.moveTo(at(0.36, 0.40));
  box.lineTo(at(0.24, 0.40));
  box.lineTo(at(0.24, 0.90));
  box.lineTo(at(0.76, 0.90));
  box.lineTo(at(0.76, 0.40));
  box.lineTo(at(0.64, 0.40));
  painter.drawPath(box);
  painter.drawLine(at(0.5, 0.08), at(0.5, 0.62));
  painter.drawLine(at(0.5, 0.08), at(0.36, 0.22));
  painter.drawLine(at(0.5, 0.08), at(0.64, 0.22));
  painter.restore();
}

#include "moc_cupertino_share_icon.cpp"
