#include "quitter/usecase/achievements/api/monthly_quit_time_achievement.h"

QString MonthlyQuitTimeAchievement::id() const {
  return "ach_quit_time_" + QString::number(m_months) + "mo";
}
