#pragma once

#include <QString>
#include <optional>
#include <utility>

// What a route carries besides its page: its name (a path such as "/") and the analytics names
// of its screen (class name, screen name) that navigator observers report screen views with.
struct RouteSettings {
  std::optional<QString> name;
  std::optional<std::pair<QString, QString>> analyticsNames;
};
