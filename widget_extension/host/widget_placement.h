#pragma once

#include <QString>

#include "widget_extension/widget_kit/widget_family.h"

// A widget the user placed: which kind, in which family.
struct WidgetPlacement {
  QString kind;
  WidgetFamily family = WidgetFamily::systemSmall;

  bool operator==(const WidgetPlacement& other) const = default;
};
