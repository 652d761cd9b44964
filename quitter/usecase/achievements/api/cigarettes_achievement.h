#pragma once

#include <QtGlobal>

#include "quitter/usecase/achievements/api/achievement.h"

// Reached once `target` cigarettes were not smoked: "ach_cigarettes_<target>".
class CigarettesAchievement : public Achievement {
 public:
  explicit CigarettesAchievement(qint64 target);
  qint64 target() const { return m_target; }
  QString id() const override { return m_id; }
  AchievementKind kind() const override { return AchievementKind::cigarettes; }

 private:
  qint64 m_target;
  QString m_id;
};
