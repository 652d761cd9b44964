#include "widget_extension/extension/curved_widget_label.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

CurvedWidgetLabel::CurvedWidgetLabel(const QString& text, const QFont& font, const QColor& color,
                                     QWidget* parent)
    : WidgetText(text, font, color, parent) {}

void CurvedWidgetLabel::paintEvent(QPaintEvent*) {
  const QFontMetricsF metrics(font());
  // The face's centre lies beyond the bottom trailing corner; the text runs clockwise on a
  // circle just inside the widget's outer edge, centred on the diagonal.
  const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
  const QPointF centre(rightToLeft ? 0 : width(), height());
  const double radius = std::min(width(), height()) - metrics.ascent() - 2;
  const double middleAngle = rightToLeft ? -std::numbers::pi / 4 : -3 * std::numbers::pi / 4;
  // At most a quarter circle of text.
  const QString shown = metrics.elidedText(text(), Qt::ElideRight, radius * std::numbers::pi / 2);
  // The shaped line (Arabic joins as in a straight line), bent point by point onto the arc.
  QPainterPath path;
  path.addText(0, 0, font(), shown);
  const double startAngle = middleAngle - metrics.horizontalAdvance(shown) / radius / 2;
  for (int i = 0; i < path.elementCount(); ++i) {
    const QPainterPath::Element point = path.elementAt(i);
    const double angle = startAngle + point.x / radius;
    const double distance = radius - point.y;
    path.setElementPositionAt(i, centre.x() + std::cos(angle) * distance,
                              centre.y() + std::sin(angle) * distance);
  }
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillPath(path, palette().color(QPalette::WindowText));
}

#include "moc_curved_widget_label.cpp"
