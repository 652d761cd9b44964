#pragma once

#include <QString>

#include "common/infrastructure/locale/number_format.h"
#include "common/l10n/locale.h"

// The app's language for numbers, money and dates, as the registry's `AppLocale` gives it. Every
// call reads the choice again, so a language change applies to the next call. Separators, parsing
// and formatting all follow the same app locale code.
class CurrentLocale {
 public:
  // Two letters: "pt" for "pt_BR", "zh" for "zh_Hans".
  QString getAppLocaleCode() const;
  // The device's locale (language and country) while the system language is followed, else the
  // chosen one.
  Locale getAppLocale() const;

  // "." when the locale data know no other.
  QString getDecimalSeparator() const;
  // "," after a "." decimal separator, else ".".
  QString getThousandSeparator() const;
  bool usesDotAsDecimalSeparator() const;

  // Grouping by three, up to three fraction digits, none forced.
  NumberFormat getNumberFormat() const;
  // The locale's standard decimal pattern: how typed quit-data numbers are read and shown.
  NumberFormat getNumberFormatDecimalPattern() const;
  // The short compact form (250K).
  NumberFormat getNumberFormatCompact() const;
  QString getStringValueOfZero() const;
};
