/*
 * Breaks plain text into lines for the current width and sets them, joined by newlines, as the
 * label's text. A resize or a font change repeats this from the stored full text, so a label that
 * grows wider gets its cut words back. The height reported to layouts comes from the same line
 * breaking.
 */
#include "quitter/usecase/live_sessions/ui/clamped_text_label.h"

#include <QEvent>
#include <QTextLayout>

ClampedTextLabel::ClampedTextLabel(QString text, int maxLines, QWidget* parent)
    : QLabel(parent), m_text(std::move(text)), m_maxLines(maxLines) {
  setTextFormat(Qt::PlainText);
  // linesFor makes the breaks; the label's own wrapping could break its lines a second time.
  setWordWrap(false);
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  setText(m_text);
}

QStringList ClampedTextLabel::linesFor(int width) const {
  QStringList lines;
  if (width <= 0) return {m_text};
  QTextLayout layout(m_text, font());
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  layout.beginLayout();
  int lastStart = 0;
  while (lines.size() < m_maxLines) {
    QTextLine line = layout.createLine();
    if (!line.isValid()) break;
    line.setLineWidth(width);
    lastStart = line.textStart();
    lines << m_text.mid(line.textStart(), line.textLength());
  }
  // One line beyond the limit is requested just to learn whether text is left over.
  const bool more = layout.createLine().isValid();
  layout.endLayout();
  // With two lines of about ten characters, "one two three four five" gives "one two", then "three
  // four five" cut to something like "three fou…". The empty check guards back() when the limit is
  // zero.
  if (more && !lines.isEmpty()) {
    // The last line takes the rest, cut to the width.
    const QString rest = m_text.mid(lastStart).simplified();
    lines.back() = fontMetrics().elidedText(rest, Qt::ElideRight, width);
  }
  for (QString& line : lines) line = line.trimmed();
  return lines;
}

int ClampedTextLabel::heightForWidth(int width) const {
  return static_cast<int>(linesFor(width).size()) * fontMetrics().lineSpacing();
}

QSize ClampedTextLabel::sizeHint() const {
  const int width = this->width() > 0 ? this->width() : 300;
  return {width, heightForWidth(width)};
}

void ClampedTextLabel::clamp() {
  setText(linesFor(width()).join(QLatin1Char('\n')));
  updateGeometry();
}

void ClampedTextLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  clamp();
}

void ClampedTextLabel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    clamp();
    updateGeometry();
  }
}

#include "moc_clamped_text_label.cpp"
