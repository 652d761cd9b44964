#include "quitter/usecase/achievements/setup_achievements.h"

void setupAchievements() {}
