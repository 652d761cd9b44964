/*
 * Measures the text in the widget's current font and picks the variant to paint on each call, so
 * no stored choice has to be refreshed after a resize. The size hints ask for the full text's
 * width but allow shrinking to zero.
 */
#include "common/widget/text/adaptive_text.h"

#include <QPainter>

AdaptiveText::AdaptiveText(QString text, QString shortText, QWidget* parent)
    : QWidget(parent), m_text(std::move(text)), m_shortText(std::move(shortText)) {
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QString AdaptiveText::shownText() const {
  const QFontMetrics metrics(font());
  // A text exactly as wide as the widget still counts as fitting.
  if (metrics.horizontalAdvance(m_text) <= width()) return m_text;
  return metrics.elidedText(m_shortText, Qt::ElideRight, width());
}

QSize AdaptiveText::sizeHint() const {
  const QFontMetrics metrics(font());
  return {metrics.horizontalAdvance(m_text), metrics.height()};
}

QSize AdaptiveText::minimumSizeHint() const { return {0, QFontMetrics(font()).height()}; }

void AdaptiveText::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // A painter takes the application's direction, not the widget's.
  painter.setLayoutDirection(layoutDirection());
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(rect(), Qt::AlignLeading | Qt::AlignVCenter, shownText());
}

#include "moc_adaptive_text.cpp"
