#include "quitter/usecase/achievements/setup_achievements.h"

#include "platform/service_registry.h"
#include "quitter/usecase/achievements/api/achievement_remaining_times_database.h"

void setupAchievements() {
  ServiceRegistry::instance().registerLazySingleton<AchievementRemainingTimesDatabase>(
      [] { return std::make_shared<AchievementRemainingTimesDatabase>(); });
}
