#include "quitter/usecase/achievements/api/cigarettes_achievement.h"

QString CigarettesAchievement::id() const { return "ach_cigarettes_" + QString::number(m_target); }
