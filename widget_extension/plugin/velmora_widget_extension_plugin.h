#pragma once

#include <QObject>

#include "widget_extension/widget_kit/widget_extension_plugin.h"

// The extension as its host loads it. One source, built twice: for the phone
// (VelmoraWidgetExtension) and, with VELMORA_WATCH_BUILD, for the watch
// (VelmoraWidgetWatchExtension).
class VelmoraWidgetExtensionPlugin : public QObject, public WidgetExtensionPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID WidgetExtensionPlugin_iid)
  Q_INTERFACES(WidgetExtensionPlugin)
 public:
  WidgetPlatform platform() const override;
  QList<WidgetConfiguration> widgetBundle(const SystemVersion& version) const override;
};
