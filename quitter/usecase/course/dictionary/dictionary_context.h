#pragma once

#include <QString>

// The sentence of the pill's full text in which a looked-up word first stands.
class DictionaryContext {
 public:
  // The trimmed text between the sentence ends (".", "!", "?", line feed) around the word's
  // first case-insensitive occurrence; the whole text when the word does not occur.
  static QString sentence(const QString& fullText, const QString& word);
};
