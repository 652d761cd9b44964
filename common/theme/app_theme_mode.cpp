#include "common/theme/app_theme_mode.h"

#include <stdexcept>

#include "common/generated/app_localizations.h"

QString getDisplayText(AppTheme theme, const AppLocalizations& localizations) {
  switch (theme) {
    case AppTheme::system: return localizations.advanced_settings_system_default();
    case AppTheme::light: return localizations.advanced_settings_theme_light();
    case AppTheme::dark: return localizations.advanced_settings_theme_dark();
  }
  throw std::invalid_argument("Unknown app theme");
}
