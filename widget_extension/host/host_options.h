#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "widget_extension/host/widget_placement.h"
#include "widget_extension/widget_kit/system_version.h"
#include "widget_extension/widget_kit/widget_extension_plugin.h"

// What the widget host is asked to do, from its command line.
struct HostOptions {
  // Pixels per point are kept within this range, so no render grows past a few megapixels.
  static constexpr double kLowestScale = 1.0;
  static constexpr double kHighestScale = 4.0;

  QString pluginPath;
  // Empty: every kind in every family the bundle offers.
  QList<WidgetPlacement> placements;
  // None: the newest system of the plug-in's platform.
  std::optional<SystemVersion> systemVersion;
  bool accented = false;
  double displayScale = 3.0;
  bool once = false;

  // None, with the reason in `error`, for arguments that cannot be used.
  static std::optional<HostOptions> parse(const QStringList& arguments,
                                          const QString& defaultPlugin, QString* error);
  // The systems a platform's widgets run on: the phone 15.5 to 18, the watch 10 to 11.
  static SystemVersion lowestSystem(WidgetPlatform platform);
  static SystemVersion newestSystem(WidgetPlatform platform);
};
