#include "quitter/push/isolate_localizations.h"

#include "common/generated/app_localizations.h"
#include "common/infrastructure/locale/current_locale.h"
#include "common/theme/app_ui_preferences_provider.h"
#include "platform/service_registry.h"

namespace {

QCoro::Task<Locale> registryAppLocale() {
  co_await getIt<AppUiPreferencesProvider>()->loadAppUIPreferences();
  co_return CurrentLocale().getAppLocale();
}

}  // namespace

IsolateLocalizations::IsolateLocalizations(LocaleSource appLocale)
    : m_appLocale(appLocale ? std::move(appLocale) : LocaleSource(&registryAppLocale)) {}

QCoro::Task<std::shared_ptr<const AppLocalizations>> IsolateLocalizations::load() const {
  const Locale locale = co_await m_appLocale();
  co_return std::shared_ptr<const AppLocalizations>(
      lookupAppLocalizations(AppLocalizations::isSupported(locale) ? locale : Locale{"en", {}, {}}));
}
