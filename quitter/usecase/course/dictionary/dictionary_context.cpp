/*
 * Finds the word in lowercased copies and widens from there to the nearest sentence ends.
 */
#include "quitter/usecase/course/dictionary/dictionary_context.h"

namespace {

bool endsDictionarySentence(QChar c) {
  return c == '.' || c == '!' || c == '?' || c == '\n';
}

}  // namespace

QString DictionaryContext::sentence(const QString& fullText, const QString& word) {
  const qsizetype at = fullText.toLower().indexOf(word.toLower());
  // An empty word would be found at 0, so it is tested separately.
  if (word.isEmpty() || at < 0) return fullText;
  qsizetype start = at;
  while (start > 0 && !endsDictionarySentence(fullText[start - 1])) --start;
  qsizetype end = at + word.size();
  while (end < fullText.size() && !endsDictionarySentence(fullText[end])) ++end;
  // Takes in the closing mark: "Water helps." ends at 12, not 11.
  if (end < fullText.size()) ++end;
  return fullText.mid(start, end - start).trimmed();
}
