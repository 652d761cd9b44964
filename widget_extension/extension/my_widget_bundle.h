#pragma once

#include <QList>
#include <memory>

#include "widget_extension/extension/extension_build.h"
#include "widget_extension/extension/velmora_stat.h"
#include "widget_extension/widget_kit/widget_configuration.h"

// The extension's five widgets, in their fixed order: the main widget, then one per figure
// (days, cigarettes, money, time won back). Their kinds never change: the system stores them
// for placed widgets.
class MyWidgetBundle {
 public:
  static constexpr const char* kMainKind = "Velmora! Main";

  explicit MyWidgetBundle(ExtensionBuild build);
  MyWidgetBundle(ExtensionBuild build, std::shared_ptr<const TimelineProvider> provider);

  QList<WidgetConfiguration> body(const SystemVersion& version) const;
  WidgetConfiguration mainWidget(const SystemVersion& version) const;
  WidgetConfiguration singleStatConfiguration(VelmoraStat stat, const SystemVersion& version) const;

  // Where a widget can be placed on this build and system: nothing on a phone before 16.
  static QList<WidgetFamily> supportedFamilies(ExtensionBuild build, bool mainWidget,
                                               const SystemVersion& version);

 private:
  ExtensionBuild m_build;
  std::shared_ptr<const TimelineProvider> m_provider;
};
