#pragma once

#include <chrono>

#include "quitter/usecase/achievements/api/achievement.h"

// Reached once this much life was won back: "ach_saved_time_<hours>h" below a day, else
// "ach_saved_time_<days>d".
class SavedTimeAchievement : public Achievement {
 public:
  explicit SavedTimeAchievement(std::chrono::microseconds duration);
  std::chrono::microseconds duration() const { return m_duration; }
  QString id() const override { return m_id; }
  AchievementKind kind() const override { return AchievementKind::savedTime; }

 private:
  std::chrono::microseconds m_duration;
  QString m_id;
};
