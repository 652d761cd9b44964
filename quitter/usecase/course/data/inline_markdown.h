#pragma once

#include <QColor>
#include <QList>
#include <QString>

// A run of course text in one emphasis.
struct InlineSpan {
  enum class Style { plain, bold, italic, code, strikethrough };
  QString text;
  Style style = Style::plain;
  bool operator==(const InlineSpan&) const = default;
};

// The spans of a course text with "**bold**", "*italic*", "`code`" and "~~struck~~": matches
// are taken by their start, a match overlapping an earlier one is left as typed, and the
// markers of the taken matches are dropped.
QList<InlineSpan> parseInlineMarkdown(const QString& text);

// The text without its markers, for places that show plain text (titles, sheets).
QString inlineMarkdownPlainText(const QString& text);

// The spans as rich text for a label; the text itself is escaped.
QString inlineMarkdownHtml(const QString& text, bool darkMode, const QColor& codeBackground);
