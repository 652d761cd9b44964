#include "common/theme/one_line_text_label.h"

#include <QEvent>

OneLineTextLabel::OneLineTextLabel(const QString& text, StyleOf styleOf, QWidget* parent)
    : ThemedTextLabel(text, std::move(styleOf), parent), m_fullText(text) {
  setWordWrap(false);
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  setMinimumWidth(1);
}

void OneLineTextLabel::setFullText(const QString& text) {
  m_fullText = text;
  elide();
}

void OneLineTextLabel::resizeEvent(QResizeEvent* event) {
  ThemedTextLabel::resizeEvent(event);
  elide();
}

void OneLineTextLabel::changeEvent(QEvent* event) {
  ThemedTextLabel::changeEvent(event);
  // Another font (theme, text size) needs another cut.
  if (event->type() == QEvent::FontChange) elide();
}

void OneLineTextLabel::elide() {
  const int room = contentsRect().width();
  setText(room > 1 ? fontMetrics().elidedText(m_fullText, Qt::ElideRight, room) : m_fullText);
}

#include "moc_one_line_text_label.cpp"
