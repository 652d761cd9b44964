/*
 * Keeps one height under a single key of the preference store; the achievements list reads it back
 * while filling its grid, to work out the offset it opens at.
 */
#include "quitter/usecase/achievements/achievement_item_height_database.h"

#include "platform/preference_store.h"
#include "platform/service_registry.h"

AchievementItemHeightDatabase::AchievementItemHeightDatabase()
    : AchievementItemHeightDatabase(getIt<PreferenceStore>()) {}

AchievementItemHeightDatabase::AchievementItemHeightDatabase(
    std::shared_ptr<PreferenceStore> preferences)
    : m_preferences(std::move(preferences)) {}

QCoro::Task<> AchievementItemHeightDatabase::saveHeight(double height) {
  // The store lives until the write has landed, even when this database goes first.
  const std::shared_ptr<PreferenceStore> preferences = m_preferences;
  co_await preferences->setDouble(kKey, height);
}

// Answers at once, without a task to await, so the grid can compute its offset while it is being
// filled.
std::optional<double> AchievementItemHeightDatabase::getHeight() const {
  return m_preferences->getDouble(kKey);
}
