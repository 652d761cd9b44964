#pragma once

#include <QString>
#include <functional>
#include <optional>

// What the route table asks the features. The app shell registers one in the service registry
// with each feature's answers from its registration; until a feature answers, the default below
// stands.
struct RouteLookups {
  // An account is signed in (default: the session holds an access token).
  std::function<bool()> isSignedIn;
  // The platform has a resting-heart-rate source (default: none on the desktop).
  std::function<bool()> hasHeartRateSource = [] { return false; };
  // The catalogues know the id (default: any id).
  std::function<bool(const QString& id)> hasHealthImprovement = [](const QString&) {
    return true;
  };
  std::function<bool(const QString& id)> hasAchievement = [](const QString&) { return true; };
  // The course screen for a slug: "CourseModuleTitleScreen" or "CoursePillDetailScreen", none
  // when no module or pill has it (default: none).
  std::function<std::optional<QString>(const QString& slug)> courseScreenForSlug =
      [](const QString&) { return std::optional<QString>(); };
};
