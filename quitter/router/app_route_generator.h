#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "common/navigation/route_settings.h"
#include "quitter/router/route_target.h"

class Route;

// Turns a route name (the launch notification's route, a link, a feature's push) into a page.
// Reads the current quit data and the features' look-ups at the moment a route is generated.
class AppRouteGenerator {
 public:
  // What the table asks the features. Each is registered in the service registry by its
  // feature; until then the answer is the one given here.
  struct Lookups {
    // An account is signed in (default: the session holds an access token).
    std::function<bool()> isSignedIn;
    // The platform has a resting-heart-rate source (default: none on the desktop).
    std::function<bool()> hasHeartRateSource;
    // The catalogues know the id (default: any id).
    std::function<bool(const QString& id)> hasHealthImprovement;
    std::function<bool(const QString& id)> hasAchievement;
    // The course screen for a slug: "CourseModuleTitleScreen" or "CoursePillDetailScreen",
    // none when no module or pill has it (default: none).
    std::function<std::optional<QString>(const QString& slug)> courseScreenForSlug;
  };

  // The screen of a route name.
  static RouteTarget targetFor(const QString& routeName);
  // The page route of a route name: the target's screen with its analytics names, or the
  // auto-pop page named "/".
  static std::unique_ptr<Route> onGenerateRoute(const RouteSettings& settings);

 private:
  static Lookups lookups();
};
