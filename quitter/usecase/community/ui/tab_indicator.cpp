/*
 * Draws a count as a pill-shaped badge that a fader shows or hides. The base label holds the text
 * and supplies the size, while paintEvent replaces its painting altogether.
 */
#include "quitter/usecase/community/ui/tab_indicator.h"

#include <QPainter>

#include "common/theme/app_feature_colors.h"
#include "common/theme/app_text_style.h"
#include "common/widget/layout/opacity_fader.h"

TabIndicator::TabIndicator(QWidget* parent) : QLabel(parent) {
  setObjectName("tab_indicator");
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignCenter);
  setContentsMargins(6, 2, 6, 2);
  AppTextStyle{.weight = 700, .size = 12, .color = QColor(Qt::white)}.applyTo(*this);
  hide();
  m_fader = new OpacityFader(this, 500, 0);
}

// 99 stays "99" and 100 becomes "99+"; zero and below convert as they are, since setCount hides
// the badge then.
QString TabIndicator::badgeText(qint64 count) {
  return count > 99 ? QStringLiteral("99+") : QString::number(count);
}

void TabIndicator::setCount(qint64 count) {
  setText(badgeText(count));
  m_fader->setShown(count > 0);
}

void TabIndicator::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(interactiveBackgroundColor(this));
  const QRectF pill(rect());
  // A radius of half the height turns the ends into half circles.
  painter.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
  // White whatever palette the place hands down.
  painter.setFont(font());
  painter.setPen(Qt::white);
  painter.drawText(rect(), Qt::AlignCenter, text());
}

#include "moc_tab_indicator.cpp"
