#pragma once

#include <QColor>

#include "common/theme/brightness.h"

// The Material 3 colour roles of a theme, generated from one seed colour ("tonal spot": the
// seed's hue with moderate chroma for the primary roles, muted neutrals for the surfaces).
struct ColorScheme {
  Brightness brightness = Brightness::light;
  QColor primary, onPrimary, primaryContainer, onPrimaryContainer;
  QColor secondary, onSecondary, secondaryContainer, onSecondaryContainer;
  QColor tertiary, onTertiary, tertiaryContainer, onTertiaryContainer;
  QColor error, onError, errorContainer, onErrorContainer;
  QColor surface, onSurface, onSurfaceVariant;
  QColor surfaceContainerLowest, surfaceContainerLow, surfaceContainer, surfaceContainerHigh,
      surfaceContainerHighest;
  QColor outline, outlineVariant, shadow, scrim;
  QColor inverseSurface, onInverseSurface, inversePrimary, surfaceTint;

  static ColorScheme fromSeed(const QColor& seed, Brightness brightness);
};
