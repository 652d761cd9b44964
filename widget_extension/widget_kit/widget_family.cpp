/*
 * Holds the fixed facts about each family: its name, its size in points and whether it is an
 * accessory. A new family needs an entry in the list and in both switches.
 */
#include "widget_extension/widget_kit/widget_family.h"

QList<WidgetFamily> WidgetFamilies::all() {
  return {WidgetFamily::systemSmall,       WidgetFamily::systemMedium,
          WidgetFamily::accessoryCircular, WidgetFamily::accessoryRectangular,
          WidgetFamily::accessoryInline,   WidgetFamily::accessoryCorner};
}

QString WidgetFamilies::name(WidgetFamily family) {
  switch (family) {
    case WidgetFamily::systemSmall:
      return QStringLiteral("systemSmall");
    case WidgetFamily::systemMedium:
      return QStringLiteral("systemMedium");
    case WidgetFamily::accessoryCircular:
      return QStringLiteral("accessoryCircular");
    case WidgetFamily::accessoryRectangular:
      return QStringLiteral("accessoryRectangular");
    case WidgetFamily::accessoryInline:
      return QStringLiteral("accessoryInline");
    case WidgetFamily::accessoryCorner:
      return QStringLiteral("accessoryCorner");
  }
  return {};
}

// Searches the list from all(), so a family left out there is not found even if name() knows it.
// The match is exact and case-sensitive: "systemsmall" gives none.
std::optional<WidgetFamily> WidgetFamilies::fromName(const QString& name) {
  for (WidgetFamily family : all()) {
    if (WidgetFamilies::name(family) == name) return family;
  }
  return std::nullopt;
}

QSizeF WidgetFamilies::size(WidgetFamily family) {
  switch (family) {
    case WidgetFamily::systemSmall:
      return {170, 170};
    case WidgetFamily::systemMedium:
      return {364, 170};
    case WidgetFamily::accessoryCircular:
      return {76, 76};
    case WidgetFamily::accessoryRectangular:
      return {172, 76};
    case WidgetFamily::accessoryInline:
      return {257, 26};
    case WidgetFamily::accessoryCorner:
      return {84, 84};
  }
  // For a value outside the enum this is QSizeF's invalid size, -1 by -1, which the renderer
  // refuses at a positive scale.
  return {};
}

bool WidgetFamilies::isAccessory(WidgetFamily family) {
  // Decided by exclusion: a family added later counts as an accessory unless it is named here.
  return family != WidgetFamily::systemSmall && family != WidgetFamily::systemMedium;
}
