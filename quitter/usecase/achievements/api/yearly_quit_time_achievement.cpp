#include "quitter/usecase/achievements/api/yearly_quit_time_achievement.h"

YearlyQuitTimeAchievement::YearlyQuitTimeAchievement(int years)
    : m_years(years), m_id("ach_quit_time_" + QString::number(years) + "y") {}
