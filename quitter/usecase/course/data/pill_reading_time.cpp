/*
 * Estimates reading time from whitespace-separated words, counted through blocks and their list
 * items.
 */
#include "quitter/usecase/course/data/pill_reading_time.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

int wordsOfCourseText(QString text) {
  static const QRegularExpression whitespace(QStringLiteral("\\s+"));
  text = text.replace('\n', ' ').trimmed();
  if (text.isEmpty()) return 0;
  return static_cast<int>(text.split(whitespace, Qt::SkipEmptyParts).size());
}

}  // namespace

int PillReadingTime::words(const QList<ContentBlock>& blocks) {
  int count = 0;
  for (const ContentBlock& block : blocks) {
    count += wordsOfCourseText(block.text);
    // `items` is optional and must not be dereferenced when empty.
    if (!block.items) continue;
    for (const ListItem& item : *block.items) {
      for (const ContentBlock& inner : item.blocks) count += wordsOfCourseText(inner.text);
    }
  }
  return count;
}

int PillReadingTime::minutes(int words) {
  // Adding 199 makes the integer division round up: 200 words give 399 / 200 = 1, 201 give 400 /
  // 200 = 2. No words give 0, which the clamp lifts to 1.
  const int rounded = (words + 199) / 200;
  return std::clamp(rounded, 1, 9999);
}
