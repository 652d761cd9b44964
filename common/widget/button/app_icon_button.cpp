#include "common/widget/button/app_icon_button.h"

#include <QPainter>

#include "common/theme/app_theme_data.h"
#include "common/widget/material_icon.h"

AppIconButton::AppIconButton(char32_t codePoint, std::optional<QColor> color, bool mirrorInRtl,
                             QWidget* parent)
    : QAbstractButton(parent), m_color(color), m_codePoint(codePoint), m_mirrorInRtl(mirrorInRtl) {
  setCursor(Qt::PointingHandCursor);
  setAttribute(Qt::WA_Hover);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  // As on a phone, a tap leaves the keyboard where it is; Tab reaches it.
  setFocusPolicy(Qt::TabFocus);
}

QColor AppIconButton::iconColor() const {
  if (!isEnabled()) {
    QColor disabled = AppThemeData::of(this).colorScheme.onSurface;
    disabled.setAlphaF(0.38);
    return disabled;
  }
  return m_color.value_or(palette().color(QPalette::WindowText));
}

void AppIconButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  if (isEnabled() && (isDown() || underMouse())) {
    QColor wash = iconColor();
    wash.setAlphaF(isDown() ? 0.12 : 0.08);
    painter.setPen(Qt::NoPen);
    painter.setBrush(wash);
    painter.drawEllipse(QRectF(QRectF(rect()).center() - QPointF(20, 20), QSizeF(40, 40)));
  }
  paintIcon(painter, rect(), iconColor());
}

void AppIconButton::paintIcon(QPainter& painter, const QRect& area, const QColor& color) {
  MaterialIcon::paint(painter, area, iconCodePoint(), 24, color, m_mirrorInRtl && isRightToLeft());
}

#include "moc_app_icon_button.cpp"
