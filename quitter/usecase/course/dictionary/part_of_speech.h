#pragma once

#include <QString>

class AppLocalizations;

// The word class a dictionary reply names.
enum class PartOfSpeech {
  noun,
  verb,
  adjective,
  adverb,
  pronoun,
  preposition,
  conjunction,
  interjection,
  article,
  phrase,
  unknown,
};

// The value whose name equals the text in lower case; otherwise `unknown`.
PartOfSpeech partOfSpeechFromString(const QString& text);
QString partOfSpeechLocalizedName(PartOfSpeech part, const AppLocalizations& texts);
