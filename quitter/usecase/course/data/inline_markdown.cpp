/*
 * Splits text with light markdown into styled spans and renders them as plain text or HTML. Each
 * pattern searches the whole text on its own; the matches are then sorted by position, and one
 * that overlaps a match already taken is dropped. Styles do not nest: the inside of a match is
 * kept as literal text. Both renderers use the same parser, so they agree on which characters are
 * markers.
 */
#include "quitter/usecase/course/data/inline_markdown.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

// The range includes the markers and its end is exclusive: in "a *b*" the match has start 2, end 5
// and inner "b".
struct InlineMatch {
  qsizetype start = 0;
  qsizetype end = 0;
  QString inner;
  InlineSpan::Style style = InlineSpan::Style::plain;
};

}  // namespace

QList<InlineSpan> parseInlineMarkdown(const QString& text) {
  // Besides saving the searches, this gives empty text one empty plain span; the code below would
  // give no spans.
  if (!text.contains('*') && !text.contains('`') && !text.contains('~')) {
    return {InlineSpan{text, InlineSpan::Style::plain}};
  }
  static const QRegularExpression bold(QStringLiteral("\\*\\*(.+?)\\*\\*"));
  // The look-arounds refuse an asterisk that touches another, so the markers of "**bold**" are not
  // taken for italics.
  static const QRegularExpression italic(QStringLiteral("(?<!\\*)\\*([^*]+?)\\*(?!\\*)"));
  static const QRegularExpression code(QStringLiteral("`(.+?)`"));
  static const QRegularExpression strike(QStringLiteral("~~(.+?)~~"));
  const std::pair<const QRegularExpression*, InlineSpan::Style> patterns[] = {
      {&bold, InlineSpan::Style::bold},
      {&italic, InlineSpan::Style::italic},
      {&code, InlineSpan::Style::code},
      {&strike, InlineSpan::Style::strikethrough}};
  QList<InlineMatch> matches;
  for (const auto& [pattern, style] : patterns) {
    auto it = pattern->globalMatch(text);
    while (it.hasNext()) {
      const QRegularExpressionMatch match = it.next();
      matches.append({match.capturedStart(), match.capturedEnd(), match.captured(1), style});
    }
  }
  // Matches were gathered pattern by pattern, but the sweep below needs them in text order.
  std::stable_sort(matches.begin(), matches.end(),
                   [](const InlineMatch& a, const InlineMatch& b) { return a.start < b.start; });
  QList<InlineSpan> spans;
  qsizetype position = 0;
  for (const InlineMatch& match : matches) {
    // In "`**a**`" the code match covers 0 to 7, so the bold match at 1 is skipped and the
    // asterisks stay visible.
    if (match.start < position) continue;
    if (match.start > position) {
      spans.append({text.mid(position, match.start - position), InlineSpan::Style::plain});
    }
    spans.append({match.inner, match.style});
    position = match.end;
  }
  // Keeps the text after the last match: "a **b** c" gives plain "a ", bold "b" and plain " c".
  if (position < text.size()) spans.append({text.mid(position), InlineSpan::Style::plain});
  return spans;
}

QString inlineMarkdownPlainText(const QString& text) {
  QString plain;
  for (const InlineSpan& span : parseInlineMarkdown(text)) plain += span.text;
  return plain;
}

QString inlineMarkdownHtml(const QString& text, bool darkMode, const QColor& codeBackground) {
  QString html;
  for (const InlineSpan& span : parseInlineMarkdown(text)) {
    // Escaping comes first, so that markup characters in the text show as themselves while the
    // <br> added afterwards still works as a tag.
    const QString escaped = span.text.toHtmlEscaped().replace('\n', QLatin1String("<br>"));
    switch (span.style) {
      case InlineSpan::Style::plain:
        html += escaped;
        break;
      case InlineSpan::Style::bold:
        html += QStringLiteral("<span style=\"font-weight:700\">%1</span>").arg(escaped);
        break;
      case InlineSpan::Style::italic:
        html += QStringLiteral("<i>%1</i>").arg(escaped);
        break;
      case InlineSpan::Style::code: {
        QColor background = codeBackground;
        // Replaces the given colour's own alpha. HexArgb is needed below because the default
        // colour name leaves alpha out.
        background.setAlphaF(0.5);
        html += QStringLiteral("<span style=\"font-family:monospace; background-color:%1\">%2</span>")
                    .arg(background.name(QColor::HexArgb), escaped);
        break;
      }
      case InlineSpan::Style::strikethrough: {
        // The only use of darkMode: the other styles set no text colour.
        const QColor colour = darkMode ? QColor(255, 255, 255, 222) : QColor(0xFF191D21);
        html += QStringLiteral("<s style=\"color:%1\">%2</s>")
                    .arg(colour.name(QColor::HexArgb), escaped);
        break;
      }
    }
  }
  return html;
}
