#include "quitter/usecase/achievements/api/cigarettes_achievement.h"

CigarettesAchievement::CigarettesAchievement(qint64 target)
    : m_target(target), m_id("ach_cigarettes_" + QString::number(target)) {}
