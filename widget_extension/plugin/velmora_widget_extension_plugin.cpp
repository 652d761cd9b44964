/*
 * Fixes the platform when compiling and builds the widget list anew for the version given on each
 * call.
 */
#include "widget_extension/plugin/velmora_widget_extension_plugin.h"

#include "widget_extension/extension/my_widget_bundle.h"

namespace {
#ifdef VELMORA_WATCH_BUILD
// Both methods read this one constant, so the reported platform and the bundle's build cannot
// disagree.
constexpr ExtensionBuild kBuild = ExtensionBuild::watch;
#else
constexpr ExtensionBuild kBuild = ExtensionBuild::phone;
#endif
}  // namespace

WidgetPlatform VelmoraWidgetExtensionPlugin::platform() const {
  return kBuild == ExtensionBuild::watch ? WidgetPlatform::watch : WidgetPlatform::phone;
}

QList<WidgetConfiguration> VelmoraWidgetExtensionPlugin::widgetBundle(
    const SystemVersion& version) const {
  return MyWidgetBundle(kBuild).body(version);
}

#include "moc_velmora_widget_extension_plugin.cpp"
