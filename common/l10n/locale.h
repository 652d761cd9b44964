#pragma once

#include <QString>

// A locale as the app speaks of it: language, optional script and country subtags, taken as
// given (no case change). An empty subtag is an absent one.
struct Locale {
  QString languageCode;
  QString scriptCode;
  QString countryCode;

  // The language with a deprecated subtag replaced by its current one ("iw" reads as "he").
  QString canonicalLanguageCode() const;
  // The country with a deprecated region replaced by its successor ("ZR" reads as "CD").
  QString canonicalCountryCode() const;

  // "pt_BR", "zh_Hans_CN".
  QString toString() const;
  // "pt-BR", "zh-Hans-CN".
  QString toLanguageTag() const;
  bool operator==(const Locale&) const = default;
};
