#include "common/infrastructure/locale/current_locale.h"

#include <exception>

#include "common/infrastructure/locale/app_locale.h"
#include "platform/service_registry.h"

QString CurrentLocale::getAppLocaleCode() const { return getIt<AppLocale>()->languageCode(); }

Locale CurrentLocale::getAppLocale() const { return getIt<AppLocale>()->locale(); }

QString CurrentLocale::getDecimalSeparator() const {
  // Taken from the very format that reads typed numbers back, so "1,5" never reads as 15.
  try {
    const QString separator = getNumberFormatDecimalPattern().decimalSeparator();
    if (!separator.isEmpty()) return separator;
  } catch (const std::exception&) {
  }
  return QStringLiteral(".");
}

QString CurrentLocale::getThousandSeparator() const {
  return usesDotAsDecimalSeparator() ? QStringLiteral(",") : QStringLiteral(".");
}

bool CurrentLocale::usesDotAsDecimalSeparator() const { return getDecimalSeparator() == "."; }

NumberFormat CurrentLocale::getNumberFormat() const {
  return NumberFormat::pattern(getAppLocaleCode(), QStringLiteral("#,##0.###"));
}

NumberFormat CurrentLocale::getNumberFormatDecimalPattern() const {
  return NumberFormat::decimalPattern(getAppLocaleCode());
}

NumberFormat CurrentLocale::getNumberFormatCompact() const {
  return NumberFormat::compact(getAppLocaleCode());
}

QString CurrentLocale::getStringValueOfZero() const { return getNumberFormat().format(0); }
