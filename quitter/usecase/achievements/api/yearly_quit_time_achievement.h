#pragma once

#include "quitter/usecase/achievements/api/achievement.h"

// Reached after calendar years: "ach_quit_time_<years>y".
class YearlyQuitTimeAchievement : public Achievement {
 public:
  explicit YearlyQuitTimeAchievement(int years) : m_years(years) {}
  int years() const { return m_years; }
  QString id() const override;

 private:
  int m_years;
};
