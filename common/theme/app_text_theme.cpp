#include "common/theme/app_text_theme.h"

AppTextTheme AppTextTheme::merge(const AppTextTheme& o) const {
  AppTextTheme t;
  t.displayLarge = displayLarge.merge(o.displayLarge);
  t.displayMedium = displayMedium.merge(o.displayMedium);
  t.displaySmall = displaySmall.merge(o.displaySmall);
  t.headlineLarge = headlineLarge.merge(o.headlineLarge);
  t.headlineMedium = headlineMedium.merge(o.headlineMedium);
  t.headlineSmall = headlineSmall.merge(o.headlineSmall);
  t.titleLarge = titleLarge.merge(o.titleLarge);
  t.titleMedium = titleMedium.merge(o.titleMedium);
  t.titleSmall = titleSmall.merge(o.titleSmall);
  t.bodyLarge = bodyLarge.merge(o.bodyLarge);
  t.bodyMedium = bodyMedium.merge(o.bodyMedium);
  t.bodySmall = bodySmall.merge(o.bodySmall);
  t.labelLarge = labelLarge.merge(o.labelLarge);
  t.labelMedium = labelMedium.merge(o.labelMedium);
  t.labelSmall = labelSmall.merge(o.labelSmall);
  return t;
}

AppTextTheme AppTextTheme::material3(const QColor& color) {
  // Size, weight, line height in pixels, letter spacing.
  const auto slot = [&color](double size, int weight, double lineHeight, double spacing) {
    AppTextStyle s;
    s.size = size;
    s.weight = weight;
    s.height = lineHeight / size;
    s.letterSpacing = spacing;
    s.color = color;
    return s;
  };
  AppTextTheme t;
  t.displayLarge = slot(57, 400, 64, -0.25);
  t.displayMedium = slot(45, 400, 52, 0);
  t.displaySmall = slot(36, 400, 44, 0);
  t.headlineLarge = slot(32, 400, 40, 0);
  t.headlineMedium = slot(28, 400, 36, 0);
  t.headlineSmall = slot(24, 400, 32, 0);
  t.titleLarge = slot(22, 400, 28, 0);
  t.titleMedium = slot(16, 500, 24, 0.15);
  t.titleSmall = slot(14, 500, 20, 0.1);
  t.bodyLarge = slot(16, 400, 24, 0.5);
  t.bodyMedium = slot(14, 400, 20, 0.25);
  t.bodySmall = slot(12, 400, 16, 0.4);
  t.labelLarge = slot(14, 500, 20, 0.1);
  t.labelMedium = slot(12, 500, 16, 0.5);
  t.labelSmall = slot(11, 500, 16, 0.5);
  return t;
}
