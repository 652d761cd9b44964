#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "common/navigation/route_settings.h"
#include "quitter/router/route_lookups.h"
#include "quitter/router/route_target.h"

class Route;

// Turns a route name (the launch notification's route, a link, a feature's push) into a page.
// Reads the current quit data and the features' look-ups at the moment a route is generated.
class AppRouteGenerator {
 public:
  // The screen of a route name.
  static RouteTarget targetFor(const QString& routeName);
  // The page route of a route name: the target's screen with its analytics names, or the
  // auto-pop page named "/".
  static std::unique_ptr<Route> onGenerateRoute(const RouteSettings& settings);

 private:
  static RouteLookups lookups();
};
