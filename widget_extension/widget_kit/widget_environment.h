#pragma once

#include "widget_extension/widget_kit/system_version.h"
#include "widget_extension/widget_kit/widget_family.h"

// What a widget's view reads from its host when it is drawn.
struct WidgetEnvironment {
  WidgetFamily family = WidgetFamily::systemSmall;
  // Pixels per point.
  double displayScale = 3.0;
  SystemVersion systemVersion;
  // A tinted home screen or watch face: the host draws accentable content in one tint.
  bool accented = false;
};
