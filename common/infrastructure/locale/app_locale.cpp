#include "common/infrastructure/locale/app_locale.h"

#include <QStringList>

#include "common/generated/app_localizations.h"
#include "common/l10n/locale_resolution.h"
#include "common/theme/app_ui_preferences_provider.h"
#include "platform/device_locale.h"

AppLocale::AppLocale(std::shared_ptr<AppUiPreferencesProvider> preferences,
                     std::shared_ptr<DeviceLocale> device, QObject* parent)
    : QObject(parent), m_preferences(std::move(preferences)), m_device(std::move(device)) {
  connect(m_preferences.get(), &AppUiPreferencesProvider::languageChanged, this,
          &AppLocale::changed);
  connect(m_device.get(), &DeviceLocale::changed, this, [this] {
    if (followsDevice()) emit changed();
  });
}

AppLocale::~AppLocale() = default;

bool AppLocale::followsDevice() const { return m_preferences->isUsingSystemDefaultLanguage(); }

QString AppLocale::languageCode() const {
  if (followsDevice()) return m_device->localeName().left(2);
  return m_preferences->selectedShortLanguageCode().value_or(QString()).left(2);
}

Locale AppLocale::locale() const {
  if (!followsDevice()) {
    if (const auto chosen = m_preferences->selectedLocale()) return *chosen;
  }
  return deviceLocale();
}

Locale AppLocale::catalogueLocale() const {
  const auto chosen = m_preferences->computeAppLocale();
  return resolveAppLocale({chosen.value_or(deviceLocale())}, AppLocalizations::supportedLocales());
}

Qt::LayoutDirection AppLocale::layoutDirection() const {
  return layoutDirectionOf(catalogueLocale());
}

Qt::LayoutDirection AppLocale::layoutDirectionOf(const Locale& catalogueLocale) {
  const QString language = catalogueLocale.canonicalLanguageCode();
  return language == "ar" || language == "he" ? Qt::RightToLeft : Qt::LeftToRight;
}

Locale AppLocale::deviceLocale() const {
  const QStringList parts = m_device->localeName().split(u'_');
  return Locale{parts.value(0), {}, parts.value(1)};
}

#include "moc_app_locale.cpp"
