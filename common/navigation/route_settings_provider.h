#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "common/navigation/route_settings.h"

class QWidget;

// Registered by the app shell: the settings (name and analytics names) of a route showing
// `screen`. Without one, routes carry only their name.
struct RouteSettingsProvider {
  std::function<RouteSettings(const QWidget* screen, const std::optional<QString>& name)>
      settingsFor;
};
