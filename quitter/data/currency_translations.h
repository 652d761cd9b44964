#pragma once

#include <QString>
#include <QStringList>

// The short plural names of common currencies ("Euros", "Dollars") in the app's languages, used
// in phrases that name the money saved.
class CurrencyTranslations {
 public:
  // The language keys of every row, in order ("en" first; "pt_BR", "pt_PT", "zh_HK" and
  // "zh_TW" are regional).
  static const QStringList& languageKeys();
  // The codes of the table's rows.
  static QStringList codes();
  // The entry for the code (upper-cased) and the language key; the code itself when the table
  // has no row for the code or no column for the key.
  static QString getCurrencyPluralShort(const QString& code, const QString& languageKey);
};
