#include "quitter/usecase/achievements/api/quit_time_achievement.h"

QString QuitTimeAchievement::id() const {
  return "ach_quit_time_" +
         QString::number(std::chrono::duration_cast<std::chrono::days>(m_duration).count()) + "d";
}
