#pragma once

#include <QString>

// The short plural name of a currency with English as the fallback language.
class CurrencyTranslationService {
 public:
  // The entry for the language key; when that gives the code back unchanged, the English entry
  // (which is the code itself for a currency the table lacks).
  static QString getCurrencyPluralShortWithFallback(const QString& code,
                                                    const QString& languageKey);
};
