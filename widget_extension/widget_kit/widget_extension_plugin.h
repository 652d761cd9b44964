#pragma once

#include <QList>
#include <QtPlugin>

#include "widget_extension/widget_kit/system_version.h"
#include "widget_extension/widget_kit/widget_configuration.h"

// The devices an extension is built for.
enum class WidgetPlatform { phone, watch };

// What a widget extension plug-in gives its host: the widgets of its bundle, in order, as the
// system of that version sees them.
class WidgetExtensionPlugin {
 public:
  virtual ~WidgetExtensionPlugin() = default;
  virtual WidgetPlatform platform() const = 0;
  virtual QList<WidgetConfiguration> widgetBundle(const SystemVersion& version) const = 0;
};

#define WidgetExtensionPlugin_iid "com.velmora.WidgetExtensionPlugin/1.0"
Q_DECLARE_INTERFACE(WidgetExtensionPlugin, WidgetExtensionPlugin_iid)
