#pragma once

#include <QLocale>

#include "widget_extension/extension/extension_build.h"
#include "widget_extension/widget_kit/widget_environment.h"

// What every view of the extension draws for: its host's environment, the build it is part of
// and the locale of its texts.
struct WidgetViewContext {
  WidgetEnvironment environment;
  ExtensionBuild build = ExtensionBuild::phone;
  QLocale locale;
};
