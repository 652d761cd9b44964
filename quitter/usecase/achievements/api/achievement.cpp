#include "quitter/usecase/achievements/api/achievement.h"

namespace {
QString achievementFromName(AchievementFrom from) {
  switch (from) {
    case AchievementFrom::home:
      return QStringLiteral("home");
    case AchievementFrom::list:
      return QStringLiteral("list");
    case AchievementFrom::notification:
      return QStringLiteral("notification");
  }
  return {};
}
}  // namespace

QString Achievement::heroTag(AchievementFrom from) const {
  return "AchievementFrom." + achievementFromName(from) + "." + id();
}
