#include "common/theme/app_theme_data.h"

#include <QPalette>

#include "common/scope/app_scope.h"
#include "common/theme/app_theme.h"
#include "common/theme/theme_override.h"

QPalette AppThemeData::palette() const {
  const QColor text = textTheme.bodyMedium.color.value_or(colorScheme.onSurface);
  const QColor secondaryText = inputDecorationTheme.labelStyle.color.value_or(hintColor);
  QPalette p;
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    p.setColor(group, QPalette::Window, scaffoldBackgroundColor);
    p.setColor(group, QPalette::Base, cardColor);
    p.setColor(group, QPalette::AlternateBase, colorScheme.surfaceContainer);
    p.setColor(group, QPalette::Button, cardColor);
    p.setColor(group, QPalette::Light, cardColor.lighter(110));
    p.setColor(group, QPalette::Midlight, dividerColor);
    p.setColor(group, QPalette::Mid, inputDecorationTheme.borderColor);
    p.setColor(group, QPalette::Dark, colorScheme.outline);
    p.setColor(group, QPalette::Shadow, colorScheme.shadow);
    p.setColor(group, QPalette::Highlight, inputDecorationTheme.focusedBorderColor);
    p.setColor(group, QPalette::HighlightedText, QColor(0xFFFFFFFF));
    p.setColor(group, QPalette::Link, inputDecorationTheme.focusedBorderColor);
    p.setColor(group, QPalette::LinkVisited, inputDecorationTheme.focusedBorderColor);
    p.setColor(group, QPalette::ToolTipBase, colorScheme.inverseSurface);
    p.setColor(group, QPalette::ToolTipText, colorScheme.onInverseSurface);
    p.setColor(group, QPalette::PlaceholderText, secondaryText);
    const bool disabled = group == QPalette::Disabled;
    p.setColor(group, QPalette::WindowText, disabled ? secondaryText : text);
    p.setColor(group, QPalette::Text, disabled ? secondaryText : text);
    p.setColor(group, QPalette::ButtonText,
               textButton.foregroundColor.resolve(disabled));
    p.setColor(group, QPalette::BrightText, QColor(0xFFFFFFFF));
  }
  return p;
}

const AppThemeData& AppThemeData::of(const QWidget* widget) {
  const AppScope* scope = nullptr;
  for (const QWidget* w = widget; w && !scope; w = w->parentWidget()) {
    if (const auto* override = qobject_cast<const ThemeOverride*>(w)) return override->theme();
    scope = qobject_cast<const AppScope*>(w);
  }
  if (!scope) scope = AppScope::global();
  if (const AppThemeData* theme = scope->theme()) return *theme;
  // A scope without a theme yet (start-up, tests) shows the light one.
  static const AppThemeData light = appThemeLight();
  return light;
}
