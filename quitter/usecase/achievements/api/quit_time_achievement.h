#pragma once

#include <chrono>

#include "quitter/usecase/achievements/api/achievement.h"

// Reached a fixed time after quitting: "ach_quit_time_<days>d".
class QuitTimeAchievement : public Achievement {
 public:
  explicit QuitTimeAchievement(std::chrono::microseconds duration);
  std::chrono::microseconds duration() const { return m_duration; }
  QString id() const override { return m_id; }
  AchievementKind kind() const override { return AchievementKind::quitTime; }

 private:
  std::chrono::microseconds m_duration;
  QString m_id;
};
