#include "common/theme/dark_mode_checker.h"

#include "common/theme/app_theme_data.h"

bool isDarkMode(const QWidget* widget) {
  return AppThemeData::of(widget).colorScheme.brightness == Brightness::dark;
}
