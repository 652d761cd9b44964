/*
 * Derives progress from the whole days since the last cigarette, so tests can predict the counts:
 * 40 days give 40 health improvements and, as 40 / 7 is 5, five achievements.
 */
#include "quitter/usecase/profile/profile_test_support.h"

#include "quitter/usecase/achievements/api/quit_time_achievement.h"
#include "quitter/usecase/stats/api/quit_stats.h"

std::vector<HealthImprovement> CountedProgress::completedHealthImprovements(
    const QuitStats& stats) const {
  // The cast drops a started day. The count must not be negative, as size_t would turn it into a
  // huge length.
  const auto days = std::chrono::duration_cast<std::chrono::days>(stats.timeSinceLastCigarette());
  return std::vector<HealthImprovement>(static_cast<size_t>(days.count()),
                                        HealthImprovement{"day", std::chrono::days(1)});
}

AchievementList CountedProgress::unlockedAchievements(const Quitter&, const QuitStats& stats) const {
  const auto days = std::chrono::duration_cast<std::chrono::days>(stats.timeSinceLastCigarette());
  AchievementList weeks;
  // Starts at week 1, giving achievements of 7, 14, 21 days and so on; below seven days the list
  // stays empty.
  for (int week = 1; week <= days.count() / 7; ++week) {
    weeks.push_back(std::make_shared<QuitTimeAchievement>(std::chrono::days(7 * week)));
  }
  return weeks;
}
