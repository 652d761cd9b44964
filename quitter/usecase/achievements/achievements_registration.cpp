#include "quitter/usecase/achievements/achievements_registration.h"

#include "quitter/router/screen_names.h"
#include "quitter/usecase/achievements/setup_achievements.h"

FeatureRegistration achievementsRegistration() {
  FeatureRegistration registration;
  registration.feature = QStringLiteral("achievements");
  registration.setUp = setupAchievements;
  registration.startUpLoads = {{"CustomAchievementsDatabase", {}}};
  registration.screens = {
      {ScreenNames::kAchievementsList, {"/achievements"}, {}, {}},
      {ScreenNames::kAchievementsDetail, {"/achievements/detail"}, {}, {}},
  };
  return registration;
}
