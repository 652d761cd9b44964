#include "quitter/usecase/achievements/data/achievement_remaining_times_database.h"

#include <stdexcept>

#include "quitter/usecase/achievements/data/achievement_database.h"

void AchievementRemainingTimesDatabase::update(const std::vector<AchievementRemainingTime>& list) {
  for (const AchievementRemainingTime& entry : list) {
    m_remainingTimes.insert(entry.achievement->id(), entry);
  }
  emit changed();
}

std::chrono::microseconds AchievementRemainingTimesDatabase::getRemainingTime(
    const Achievement& achievement) const {
  return getCalculatedRemainingTime(achievement).remainingTime;
}

const AchievementRemainingTime& AchievementRemainingTimesDatabase::getCalculatedRemainingTime(
    const Achievement& achievement) const {
  const auto entry = m_remainingTimes.constFind(achievement.id());
  if (entry == m_remainingTimes.constEnd()) {
    throw std::out_of_range("No remaining time for " + achievement.id().toStdString());
  }
  return *entry;
}

int AchievementRemainingTimesDatabase::countUnlockedAchievements() const {
  // Over the current catalogue: entries of deleted goals stay in the table but no longer count.
  int unlocked = 0;
  for (const auto& achievement : AchievementDatabase().achievements()) {
    const auto entry = m_remainingTimes.constFind(achievement->id());
    if (entry != m_remainingTimes.constEnd() && entry->remainingTime.count() < 0) ++unlocked;
  }
  return unlocked;
}

#include "moc_achievement_remaining_times_database.cpp"
