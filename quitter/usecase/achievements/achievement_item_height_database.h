#pragma once

#include <QCoro/QCoroTask>
#include <memory>
#include <optional>

class PreferenceStore;

// The measured height of one achievement tile, so that the list can open at a row before any
// tile is laid out.
class AchievementItemHeightDatabase {
 public:
  static constexpr const char* kKey = "achievement_item_height";

  // The registry's preference store.
  AchievementItemHeightDatabase();
  explicit AchievementItemHeightDatabase(std::shared_ptr<PreferenceStore> preferences);

  QCoro::Task<> saveHeight(double height);
  // None until a tile was measured.
  std::optional<double> getHeight() const;

 private:
  std::shared_ptr<PreferenceStore> m_preferences;
};
