#include "quitter/usecase/course/dictionary/part_of_speech.h"

#include <array>

#include "common/generated/app_localizations.h"

namespace {

constexpr std::array<const char*, 11> kPartOfSpeechNames{
    "noun",         "verb",    "adjective", "adverb", "pronoun", "preposition",
    "conjunction", "interjection", "article", "phrase", "unknown"};

}  // namespace

PartOfSpeech partOfSpeechFromString(const QString& text) {
  const QString lower = text.toLower();
  for (std::size_t i = 0; i < kPartOfSpeechNames.size(); ++i) {
    if (lower == QLatin1String(kPartOfSpeechNames[i])) return static_cast<PartOfSpeech>(i);
  }
  return PartOfSpeech::unknown;
}

QString partOfSpeechLocalizedName(PartOfSpeech part, const AppLocalizations& texts) {
  switch (part) {
    case PartOfSpeech::noun: return texts.dictionary_part_of_speech_noun();
    case PartOfSpeech::verb: return texts.dictionary_part_of_speech_verb();
    case PartOfSpeech::adjective: return texts.dictionary_part_of_speech_adjective();
    case PartOfSpeech::adverb: return texts.dictionary_part_of_speech_adverb();
    case PartOfSpeech::pronoun: return texts.dictionary_part_of_speech_pronoun();
    case PartOfSpeech::preposition: return texts.dictionary_part_of_speech_preposition();
    case PartOfSpeech::conjunction: return texts.dictionary_part_of_speech_conjunction();
    case PartOfSpeech::interjection: return texts.dictionary_part_of_speech_interjection();
    case PartOfSpeech::article: return texts.dictionary_part_of_speech_article();
    case PartOfSpeech::phrase: return texts.dictionary_part_of_speech_phrase();
    case PartOfSpeech::unknown: break;
  }
  return texts.dictionary_part_of_speech_unknown();
}
