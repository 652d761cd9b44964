#include "common/widget/material_icon.h"

#include <QPainter>
#include <cmath>

#include "common/fonts/material_icons.h"

MaterialIcon::MaterialIcon(char32_t codePoint, double size, std::optional<QColor> color,
                           bool mirrorInRtl, QWidget* parent)
    : QWidget(parent),
      m_codePoint(codePoint),
      m_size(size),
      m_color(color),
      m_mirrorInRtl(mirrorInRtl) {
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void MaterialIcon::setColor(std::optional<QColor> color) {
  m_color = color;
  update();
}

QColor MaterialIcon::color() const {
  return m_color.value_or(palette().color(QPalette::WindowText));
}

bool MaterialIcon::isMirrored() const { return m_mirrorInRtl && isRightToLeft(); }

QSize MaterialIcon::sizeHint() const {
  const int side = static_cast<int>(std::ceil(m_size));
  return {side, side};
}

namespace {

void paintMaterialGlyph(QPainter& painter, const QRectF& box, const QString& glyph, double size,
                        const QColor& color, bool mirrored) {
  QFont font(MaterialIcons::family());
  font.setPixelSize(static_cast<int>(std::lround(size)));
  painter.save();
  painter.setRenderHint(QPainter::TextAntialiasing);
  if (mirrored) {
    painter.translate(box.center().x() * 2, 0);
    painter.scale(-1, 1);
  }
  painter.setFont(font);
  painter.setPen(color);
  painter.drawText(box, Qt::AlignCenter, glyph);
  painter.restore();
}

}  // namespace

void MaterialIcon::paint(QPainter& painter, const QRectF& box, char32_t codePoint, double size,
                         const QColor& color, bool mirrored) {
  paintMaterialGlyph(painter, box, MaterialIcons::glyph(codePoint), size, color, mirrored);
}

void MaterialIcon::paintNamed(QPainter& painter, const QRectF& box, const QString& name,
                              double size, const QColor& color, bool mirrored) {
  paintMaterialGlyph(painter, box, MaterialIcons::glyph(name), size, color, mirrored);
}

void MaterialIcon::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  paint(painter, rect(), m_codePoint, m_size, color(), isMirrored());
}

#include "moc_material_icon.cpp"
