#pragma once

#include <QList>
#include <QSizeF>
#include <QString>
#include <optional>

// Where a widget is placed: the home screen's sizes, the lock screen's and watch face's
// accessory places.
enum class WidgetFamily {
  systemSmall,
  systemMedium,
  accessoryCircular,
  accessoryRectangular,
  accessoryInline,
  accessoryCorner,
};

namespace WidgetFamilies {
QList<WidgetFamily> all();
// "systemSmall", "accessoryCorner", ...
QString name(WidgetFamily family);
std::optional<WidgetFamily> fromName(const QString& name);
// The size of the place in points, as a phone or watch of the common size gives it.
QSizeF size(WidgetFamily family);
// Whether the family sits on the lock screen or the watch face (drawn over the wallpaper).
bool isAccessory(WidgetFamily family);
}  // namespace WidgetFamilies
