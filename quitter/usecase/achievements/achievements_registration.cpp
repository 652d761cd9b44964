#include "quitter/usecase/achievements/achievements_registration.h"

#include "quitter/router/screen_names.h"
#include "quitter/usecase/achievements/api/custom_achievements_database.h"
#include "quitter/usecase/achievements/setup_achievements.h"

namespace {
QCoro::Task<> loadCustomAchievements() { co_await CustomAchievementsDatabase::instance()->load(); }
}  // namespace

FeatureRegistration achievementsRegistration() {
  FeatureRegistration registration;
  registration.feature = QStringLiteral("achievements");
  registration.setUp = setupAchievements;
  registration.startUpLoads = {
      {QStringLiteral("CustomAchievementsDatabase"), loadCustomAchievements}};
  registration.screens = {
      {ScreenNames::kAchievementsList, {"/achievements"}, {}, {}},
      {ScreenNames::kAchievementsDetail, {"/achievements/detail"}, {}, {}},
  };
  return registration;
}
