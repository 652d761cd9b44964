/*
 * Paints an icon looked up by name inside the base button, which gets code 0 because the
 * overridden paintIcon does not use it. A new name only needs a repaint.
 */
#include "quitter/usecase/community/ui/named_icon_button.h"

#include "common/widget/material_icon.h"

NamedIconButton::NamedIconButton(QString name, std::optional<QColor> color, bool mirrorInRtl,
                                 QWidget* parent)
    : AppIconButton(0, color, mirrorInRtl, parent), m_name(std::move(name)), m_mirrorInRtl(mirrorInRtl) {}

void NamedIconButton::setIconName(const QString& name) {
  m_name = name;
  update();
}

void NamedIconButton::paintIcon(QPainter& painter, const QRect& area, const QColor& color) {
  MaterialIcon::paintNamed(painter, area, m_name, 24, color, m_mirrorInRtl && isRightToLeft());
}

#include "moc_named_icon_button.cpp"
