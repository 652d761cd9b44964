#include "common/infrastructure/locale/current_locale.h"

#include <QStringList>
#include <exception>

#include "common/theme/app_ui_preferences_provider.h"
#include "platform/device_locale.h"
#include "platform/service_registry.h"

QString CurrentLocale::getAppLocaleCode() const {
  const auto preferences = getIt<AppUiPreferencesProvider>();
  if (!preferences->getSelectedLanguageCode()) return DeviceLocale::current().left(2);
  return preferences->selectedShortLanguageCode().value_or(QString()).left(2);
}

Locale CurrentLocale::getAppLocale() const {
  const auto preferences = getIt<AppUiPreferencesProvider>();
  if (!preferences->isUsingSystemDefaultLanguage()) {
    if (const auto chosen = preferences->selectedLocale()) return *chosen;
  }
  const QStringList parts = DeviceLocale::current().split('_');
  if (parts.size() == 1) return Locale{parts[0], {}, {}};
  return Locale{parts[0], {}, parts[1]};
}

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
