#pragma once

#include <QString>

// A locale as the app speaks of it: language, optional script and country subtags, taken as
// given (no case change).
struct Locale {
  QString languageCode;
  QString scriptCode;
  QString countryCode;

  // "pt_BR", "zh_Hans_CN".
  QString toString() const;
  // "pt-BR", "zh-Hans-CN".
  QString toLanguageTag() const;
  bool operator==(const Locale&) const = default;
};
