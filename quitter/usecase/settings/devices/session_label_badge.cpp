/*
 * Paints a rounded, tinted frame and lets the base label draw its text on top. The text style and
 * color() both fall back to the theme's primary colour, so text, fill and frame agree.
 */
#include "quitter/usecase/settings/devices/session_label_badge.h"

#include <QPainter>

#include "common/theme/app_theme_data.h"

SessionLabelBadge::SessionLabelBadge(const QString& text, std::optional<QColor> color, double fill,
                                     double border, QWidget* parent)
    : ThemedTextLabel(
          text.toUpper(),
          [color](const QWidget* widget) {
            const AppThemeData& theme = AppThemeData::of(widget);
            AppTextStyle style = theme.textTheme.labelSmall;
            style.weight = 600;
            style.color = color.value_or(theme.colorScheme.primary);
            return style;
          },
          parent),
      m_color(color),
      m_fill(fill),
      m_border(border) {
  setContentsMargins(6, 2, 6, 2);
  // Keeps the badge at its size hint, so a layout does not stretch the frame.
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QColor SessionLabelBadge::color() const {
  return m_color.value_or(AppThemeData::of(this).colorScheme.primary);
}

void SessionLabelBadge::paintEvent(QPaintEvent* event) {
  {
    // The inner block ends this painter before the base class paints, as a widget may have only
    // one active painter at a time.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = color();
    fill.setAlphaF(float(m_fill));
    QColor border = color();
    border.setAlphaF(float(m_border));
    painter.setPen(QPen(border, 1));
    painter.setBrush(fill);
    // The half-pixel inset keeps the 1-pixel line inside the widget: a width of 40 is drawn from
    // 0.5 to 39.5.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
  }
  ThemedTextLabel::paintEvent(event);
}

#include "moc_session_label_badge.cpp"
