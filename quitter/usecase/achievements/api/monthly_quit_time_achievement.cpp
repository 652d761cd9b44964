#include "quitter/usecase/achievements/api/monthly_quit_time_achievement.h"

MonthlyQuitTimeAchievement::MonthlyQuitTimeAchievement(int months)
    : m_months(months), m_id("ach_quit_time_" + QString::number(months) + "mo") {}
