#include "common/theme/theme_override.h"

#include "common/theme/app_theme_data.h"

ThemeOverride::ThemeOverride(QWidget* parent) : QWidget(parent) {}

ThemeOverride::~ThemeOverride() = default;

const AppThemeData& ThemeOverride::theme() const {
  // Until a theme is given, the one around this part applies.
  if (!m_theme) return AppThemeData::of(parentWidget());
  return *m_theme;
}

void ThemeOverride::setTheme(std::shared_ptr<const AppThemeData> theme) {
  m_theme = std::move(theme);
  setPalette(m_theme->palette());
  update();
}

#include "moc_theme_override.cpp"
