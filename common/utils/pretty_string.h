#pragma once

#include <QString>

// Label layout helpers for one text.
class PrettyString {
 public:
  explicit PrettyString(QString text) : m_text(std::move(text)) {}

  // Two lines broken at the space nearest the middle (a tie takes the later space); a text
  // without a space comes back unchanged.
  QString splitInHalf() const;
  // Line breaks become spaces, double spaces single ones (in one pass), ends trimmed.
  QString removeBreakingLines() const;
  // The first character in upper case.
  QString capitalize() const;

 private:
  QString m_text;
};

namespace PrettyStringExtension {
// The text without "!" and "¡".
QString removeExclamationsMarks(const QString& text);
}  // namespace PrettyStringExtension
