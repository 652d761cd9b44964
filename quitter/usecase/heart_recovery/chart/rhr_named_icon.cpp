/*
 * Draws an icon as a glyph of the Material icon font, looked up by name; the widget's own paint
 * event uses the same static function that serves any other painter.
 */
#include "quitter/usecase/heart_recovery/chart/rhr_named_icon.h"

#include <QPainter>

#include "common/fonts/material_icons.h"

RhrNamedIcon::RhrNamedIcon(QString name, int size, QColor color, QWidget* parent)
    : QWidget(parent), m_name(std::move(name)), m_size(size), m_color(color) {
  setFixedSize(size, size);
}

void RhrNamedIcon::paint(QPainter& painter, const QRectF& box, const QString& name, int size,
                         const QColor& color) {
  QFont font(MaterialIcons::family());
  font.setPixelSize(size);
  // The painter may belong to a caller, so its font and pen are put back afterwards.
  painter.save();
  painter.setFont(font);
  painter.setPen(color);
  painter.drawText(box, Qt::AlignCenter, MaterialIcons::glyph(name));
  painter.restore();
}

void RhrNamedIcon::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  paint(painter, rect(), m_name, m_size, m_color);
}

#include "moc_rhr_named_icon.cpp"
