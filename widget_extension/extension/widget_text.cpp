/*
 * A label with two ways of drawing: wrapped text is left to QLabel, while a single line is painted
 * here at a reduced font size. The scale is worked out from the current width on each call, so a
 * resize needs no stored state to be updated.
 */
#include "widget_extension/extension/widget_text.h"

#include <QPainter>
#include <QStyle>
#include <algorithm>

WidgetText::WidgetText(const QString& text, const QFont& font, const QColor& color, QWidget* parent)
    : QLabel(text, parent) {
  setFont(font);
  // QLabel and the painting below both take their colour from this palette role, so one setting
  // serves both modes.
  QPalette colors = palette();
  colors.setColor(QPalette::WindowText, color);
  setPalette(colors);
  setAlignment(Qt::AlignCenter);
  setWordWrap(true);
  setTextFormat(Qt::PlainText);
}

void WidgetText::setSingleLine(double minimumScaleFactor) {
  m_singleLine = true;
  m_minimumScaleFactor = minimumScaleFactor;
  setWordWrap(false);
  // Ignoring the width hint lets a layout make the label narrower than its text, which is what
  // gives the shrinking something to do.
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

double WidgetText::drawnScale() const {
  if (!m_singleLine) return 1.0;
  const double natural = fontMetrics().horizontalAdvance(text());
  if (natural <= width() || natural <= 0) return 1.0;
  // A text 200 wide in a label of 120 gives 0.6, which a floor of 0.7 raises to 0.7.
  return std::max(m_minimumScaleFactor, width() / natural);
}

QSize WidgetText::minimumSizeHint() const {
  if (!m_singleLine) return QLabel::minimumSizeHint();
  return {0, fontMetrics().height()};
}

void WidgetText::paintEvent(QPaintEvent* event) {
  if (!m_singleLine) {
    QLabel::paintEvent(event);
    return;
  }
  QPainter painter(this);
  QFont scaled = font();
  // Rounded down so that the text does not outgrow its scale, and kept at 1 or more because Qt
  // rejects a pixel size of zero.
  scaled.setPixelSize(std::max(1, static_cast<int>(font().pixelSize() * drawnScale())));
  painter.setFont(scaled);
  painter.setPen(palette().color(QPalette::WindowText));
  const QString shown = QFontMetrics(scaled).elidedText(text(), Qt::ElideRight, width());
  const Qt::Alignment placed = QStyle::visualAlignment(layoutDirection(), alignment());
  painter.drawText(rect(), static_cast<int>(placed) | Qt::TextSingleLine, shown);
}

#include "moc_widget_text.cpp"
