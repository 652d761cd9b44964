#pragma once

#include <QString>

#include "quitter/usecase/achievements/api/achievement_from.h"

// A milestone that unlocks by itself as the quit figures grow. Immutable.
class Achievement {
 public:
  virtual ~Achievement() = default;
  virtual QString id() const = 0;
  // The shared-element tag between a tile and the detail screen: "AchievementFrom.list.<id>".
  QString heroTag(AchievementFrom from) const;
};
