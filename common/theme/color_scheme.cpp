#include "common/theme/color_scheme.h"

#include <cmath>

#include "common/theme/hct.h"

namespace {
struct Palette {
  double hue;
  double chroma;
  QColor tone(double t) const { return Hct::toColor(hue, chroma, t); }
};
}  // namespace

ColorScheme ColorScheme::fromSeed(const QColor& seed, Brightness brightness) {
  const double hue = Hct::fromColor(seed).hue();
  const Palette p{hue, 36.0};
  const Palette s{hue, 16.0};
  const Palette t{std::fmod(hue + 60.0, 360.0), 24.0};
  const Palette n{hue, 6.0};
  const Palette nv{hue, 8.0};
  const Palette e{25.0, 84.0};
  const bool dark = brightness == Brightness::dark;
  // Tone of a role: the first value in the dark scheme, the second in the light one.
  const auto pick = [dark](double darkTone, double lightTone) {
    return dark ? darkTone : lightTone;
  };

  ColorScheme c;
  c.brightness = brightness;
  c.primary = p.tone(pick(80, 40));
  c.onPrimary = p.tone(pick(20, 100));
  c.primaryContainer = p.tone(pick(30, 90));
  c.onPrimaryContainer = p.tone(pick(90, 10));
  c.secondary = s.tone(pick(80, 40));
  c.onSecondary = s.tone(pick(20, 100));
  c.secondaryContainer = s.tone(pick(30, 90));
  c.onSecondaryContainer = s.tone(pick(90, 10));
  c.tertiary = t.tone(pick(80, 40));
  c.onTertiary = t.tone(pick(20, 100));
  c.tertiaryContainer = t.tone(pick(30, 90));
  c.onTertiaryContainer = t.tone(pick(90, 10));
  c.error = e.tone(pick(80, 40));
  c.onError = e.tone(pick(20, 100));
  c.errorContainer = e.tone(pick(30, 90));
  c.onErrorContainer = e.tone(pick(90, 10));
  c.surface = n.tone(pick(6, 98));
  c.onSurface = n.tone(pick(90, 10));
  c.onSurfaceVariant = nv.tone(pick(80, 30));
  c.surfaceContainerLowest = n.tone(pick(4, 100));
  c.surfaceContainerLow = n.tone(pick(10, 96));
  c.surfaceContainer = n.tone(pick(12, 94));
  c.surfaceContainerHigh = n.tone(pick(17, 92));
  c.surfaceContainerHighest = n.tone(pick(22, 90));
  c.outline = nv.tone(pick(60, 50));
  c.outlineVariant = nv.tone(pick(30, 80));
  c.shadow = n.tone(0);
  c.scrim = n.tone(0);
  c.inverseSurface = n.tone(pick(90, 20));
  c.onInverseSurface = n.tone(pick(20, 95));
  c.inversePrimary = p.tone(pick(40, 80));
  c.surfaceTint = c.primary;
  return c;
}
