/*
 * Fills each text role of the theme through one small local builder, which sets weight and line
 * height and, on request, the brand family and the given colour.
 */
#include "common/theme/widgets/text_theme.h"

#include "common/fonts/fonts.h"

AppTextTheme velmoraTextTheme(const QColor& color) {
  // A false flag leaves its field at the AppTextStyle default: labelLarge, for example, gets
  // weight 500 but neither the brand family nor the passed colour, and no line height.
  const auto style = [&color](bool brand, int weight, std::optional<double> height,
                              bool colored) {
    AppTextStyle s;
    if (brand) s.family = Fonts::poppins();
    s.weight = weight;
    s.height = height;
    if (colored) s.color = color;
    return s;
  };
  AppTextTheme t;
  t.headlineLarge = style(true, 600, std::nullopt, true);
  t.headlineMedium = t.headlineLarge;
  t.headlineSmall = t.headlineLarge;
  t.titleLarge = style(true, 500, 1.4, true);
  t.titleMedium = style(true, 500, 1.3, true);
  t.titleSmall = style(true, 500, std::nullopt, true);
  t.bodyLarge = style(false, 500, 1.35, true);
  t.bodyMedium = style(false, 400, 1.35, true);
  t.bodySmall = style(false, 400, 1.3, true);
  t.labelLarge = style(false, 500, std::nullopt, false);
  t.labelMedium = style(false, 400, std::nullopt, false);
  t.labelSmall = style(false, 300, std::nullopt, false);
  return t;
}
