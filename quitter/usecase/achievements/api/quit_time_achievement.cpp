#include "quitter/usecase/achievements/api/quit_time_achievement.h"

QuitTimeAchievement::QuitTimeAchievement(std::chrono::microseconds duration)
    : m_duration(duration),
      m_id("ach_quit_time_" +
           QString::number(std::chrono::duration_cast<std::chrono::days>(duration).count()) + "d") {
}
