#include "quitter/usecase/achievements/api/saved_time_achievement.h"

QString SavedTimeAchievement::id() const {
  using namespace std::chrono;
  if (m_duration < days(1)) {
    return "ach_saved_time_" + QString::number(duration_cast<hours>(m_duration).count()) + "h";
  }
  return "ach_saved_time_" + QString::number(duration_cast<days>(m_duration).count()) + "d";
}
