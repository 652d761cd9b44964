#pragma once

#include "common/theme/app_text_style.h"

// The fifteen slots of the Material type scale.
struct AppTextTheme {
  AppTextStyle displayLarge, displayMedium, displaySmall;
  AppTextStyle headlineLarge, headlineMedium, headlineSmall;
  AppTextStyle titleLarge, titleMedium, titleSmall;
  AppTextStyle bodyLarge, bodyMedium, bodySmall;
  AppTextStyle labelLarge, labelMedium, labelSmall;

  // Slot by slot, `other`'s set fields win.
  AppTextTheme merge(const AppTextTheme& other) const;

  // The Material 3 type scale (sizes, weights, line heights, letter spacing) in `color`: what
  // a slot shows where the app's own text theme leaves a field unset.
  static AppTextTheme material3(const QColor& color);
};
