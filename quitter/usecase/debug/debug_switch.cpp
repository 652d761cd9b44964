/*
 * Draws a checkable button as a sliding switch, with colours read from the theme at each paint,
 * while QAbstractButton keeps the checked state and handles clicks.
 */
#include "quitter/usecase/debug/debug_switch.h"

#include <QPainter>
#include <QPainterPath>

#include "common/theme/app_theme_data.h"

DebugSwitch::DebugSwitch(QWidget* parent) : QAbstractButton(parent) {
  setCheckable(true);
  setCursor(Qt::PointingHandCursor);
  setFixedSize(sizeHint());
}

void DebugSwitch::paintEvent(QPaintEvent*) {
  const ColorScheme& colors = AppThemeData::of(this).colorScheme;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // The inset of 1 keeps the outline, 2 wide, inside the widget: 52 by 32 gives a track of 50 by
  // 30 with radius 15.
  const QRectF track = QRectF(rect()).adjusted(1, 1, -1, -1);
  const double radius = track.height() / 2;
  if (isChecked()) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(colors.primary);
  } else {
    painter.setPen(QPen(colors.outline, 2));
    painter.setBrush(colors.surfaceContainerHighest);
  }
  painter.drawRoundedRect(track, radius, radius);
  // On sits at the end side, which is the left one in a right-to-left layout.
  const bool atRight = isChecked() != isRightToLeft();
  const double thumb = isChecked() ? 24 : 16;
  // The track runs from 1 to 51, so the thumb's centre lies at 51 - 15 = 36 or 1 + 15 = 16.
  const double centreX = atRight ? track.right() - radius : track.left() + radius;
  painter.setPen(Qt::NoPen);
  painter.setBrush(isChecked() ? colors.onPrimary : colors.outline);
  painter.drawEllipse(QPointF(centreX, track.center().y()), thumb / 2, thumb / 2);
}

#include "moc_debug_switch.cpp"
