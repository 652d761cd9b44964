#include "quitter/widgets/user_language_provider.h"

#include "common/theme/app_ui_preferences_provider.h"
#include "platform/device_locale.h"
#include "platform/service_registry.h"

QString UserLanguageProvider::language() const {
  if (const auto chosen = getIt<AppUiPreferencesProvider>()->getSelectedLanguageCode()) {
    return *chosen;
  }
  return ServiceRegistry::instance().getOrRegister<DeviceLocale>()->localeName();
}
