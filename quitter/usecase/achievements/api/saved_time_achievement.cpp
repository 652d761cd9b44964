#include "quitter/usecase/achievements/api/saved_time_achievement.h"

namespace {
QString savedTimeAchievementId(std::chrono::microseconds duration) {
  using namespace std::chrono;
  if (duration < days(1)) {
    return "ach_saved_time_" + QString::number(duration_cast<hours>(duration).count()) + "h";
  }
  return "ach_saved_time_" + QString::number(duration_cast<days>(duration).count()) + "d";
}
}  // namespace

SavedTimeAchievement::SavedTimeAchievement(std::chrono::microseconds duration)
    : m_duration(duration), m_id(savedTimeAchievementId(duration)) {}
