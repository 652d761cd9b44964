#pragma once

#include "quitter/usecase/achievements/api/achievement.h"

// Reached after calendar months: "ach_quit_time_<months>mo".
class MonthlyQuitTimeAchievement : public Achievement {
 public:
  explicit MonthlyQuitTimeAchievement(int months) : m_months(months) {}
  int months() const { return m_months; }
  QString id() const override;

 private:
  int m_months;
};
