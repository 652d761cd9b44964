#pragma once

#include "quitter/usecase/achievements/api/achievement.h"

// Reached after calendar years: "ach_quit_time_<years>y".
class YearlyQuitTimeAchievement : public Achievement {
 public:
  explicit YearlyQuitTimeAchievement(int years);
  int years() const { return m_years; }
  QString id() const override { return m_id; }
  AchievementKind kind() const override { return AchievementKind::yearlyQuitTime; }

 private:
  int m_years;
  QString m_id;
};
