#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "quitter/usecase/course/dictionary/part_of_speech.h"

// The dictionary's answer for a word; a failed lookup carries `error`.
struct DictionaryApiResponse {
  // The sheet that shows a response.
  enum class Sheet { error, noDefinition, definition };

  QString word;
  std::optional<QString> definition;
  std::optional<PartOfSpeech> partOfSpeech;
  QStringList synonyms;
  QStringList examples;
  std::optional<QString> error;

  Sheet sheet() const {
    if (error) return Sheet::error;
    if (!definition || definition->isEmpty()) return Sheet::noDefinition;
    return Sheet::definition;
  }
};
