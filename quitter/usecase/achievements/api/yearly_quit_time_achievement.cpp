#include "quitter/usecase/achievements/api/yearly_quit_time_achievement.h"

QString YearlyQuitTimeAchievement::id() const {
  return "ach_quit_time_" + QString::number(m_years) + "y";
}
