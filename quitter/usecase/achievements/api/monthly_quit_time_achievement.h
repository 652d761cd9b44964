#pragma once

#include "quitter/usecase/achievements/api/achievement.h"

// Reached after calendar months: "ach_quit_time_<months>mo".
class MonthlyQuitTimeAchievement : public Achievement {
 public:
  explicit MonthlyQuitTimeAchievement(int months);
  int months() const { return m_months; }
  QString id() const override { return m_id; }
  AchievementKind kind() const override { return AchievementKind::monthlyQuitTime; }

 private:
  int m_months;
  QString m_id;
};
