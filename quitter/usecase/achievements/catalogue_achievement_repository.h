#pragma once

#include <memory>

#include "quitter/usecase/achievements/api/achievement_repository.h"

class AchievementRemainingTimesDatabase;

// The registry's AchievementRepository: the built-in catalogue and the stored goals, their texts
// and pictures, over the registry's remaining-times table.
class CatalogueAchievementRepository : public AchievementRepository {
  Q_OBJECT
 public:
  explicit CatalogueAchievementRepository(
      std::shared_ptr<AchievementRemainingTimesDatabase> remainingTimes);

  AchievementList achievements() const override;
  AchievementList sortedAchievements(const Quitter& quitter,
                                     const QuitStats& stats) const override;
  AchievementList unlockedAchievements(const Quitter& quitter,
                                       const QuitStats& stats) const override;
  AchievementList homeAchievements(const Quitter& quitter, const QuitStats& stats,
                                   bool isTablet) const override;
  std::optional<QString> title(const AppLocalizations& texts,
                               const std::shared_ptr<const Achievement>& achievement,
                               const Quitter& quitter) const override;
  QString iconPath(const Achievement& achievement) const override;
  void updateRemainingTimes(const AchievementList& achievements, const Quitter& quitter) override;
  std::chrono::microseconds remainingTime(const Achievement& achievement) const override;

 private:
  std::shared_ptr<AchievementRemainingTimesDatabase> m_remainingTimes;
};
