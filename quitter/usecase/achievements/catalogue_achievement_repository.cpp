#include "quitter/usecase/achievements/catalogue_achievement_repository.h"

#include "quitter/usecase/achievements/data/achievement_database.h"
#include "quitter/usecase/achievements/data/achievement_remaining_times_database.h"
#include "quitter/usecase/achievements/rules/achievement_image_provider.h"
#include "quitter/usecase/achievements/rules/achievement_remaining_times_input.h"
#include "quitter/usecase/achievements/rules/achievement_texts_mapper.h"
#include "quitter/usecase/achievements/rules/calculate_achievement_remaining_times.h"

CatalogueAchievementRepository::CatalogueAchievementRepository(
    std::shared_ptr<AchievementRemainingTimesDatabase> remainingTimes)
    : m_remainingTimes(std::move(remainingTimes)) {
  connect(m_remainingTimes.get(), &AchievementRemainingTimesDatabase::changed, this,
          &AchievementRepository::remainingTimesChanged);
}

AchievementList CatalogueAchievementRepository::achievements() const {
  return AchievementDatabase().achievements();
}

AchievementList CatalogueAchievementRepository::sortedAchievements(const Quitter& quitter,
                                                                   const QuitStats& stats) const {
  return AchievementDatabase().getSortedAchievements(quitter, stats);
}

AchievementList CatalogueAchievementRepository::unlockedAchievements(const Quitter& quitter,
                                                                     const QuitStats& stats) const {
  return AchievementDatabase().getUnlockedAchievements(quitter, stats);
}

AchievementList CatalogueAchievementRepository::homeAchievements(const Quitter& quitter,
                                                                 const QuitStats& stats,
                                                                 bool isTablet) const {
  return AchievementDatabase().getHomeAchievements(quitter, stats, isTablet);
}

std::optional<QString> CatalogueAchievementRepository::title(
    const AppLocalizations& texts, const std::shared_ptr<const Achievement>& achievement,
    const Quitter& quitter) const {
  try {
    return AchievementTextsMapper(texts).detailsForAchievement(achievement, quitter).title();
  } catch (const UnknownAchievementText&) {
    return std::nullopt;
  }
}

QString CatalogueAchievementRepository::iconPath(const Achievement& achievement) const {
  return AchievementImageProvider().iconPathForAchievement(achievement);
}

void CatalogueAchievementRepository::updateRemainingTimes(const AchievementList& achievements,
                                                          const Quitter& quitter) {
  m_remainingTimes->update(
      calculateAchievementRemainingTimes({achievements, quitter, std::nullopt}));
}

std::chrono::microseconds CatalogueAchievementRepository::remainingTime(
    const Achievement& achievement) const {
  return m_remainingTimes->getRemainingTime(achievement);
}

#include "moc_catalogue_achievement_repository.cpp"
