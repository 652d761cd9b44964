#pragma once

#include <QObject>
#include <QString>
#include <chrono>
#include <memory>
#include <optional>

#include "quitter/usecase/achievements/api/achievement.h"

class AppLocalizations;
class Quitter;
class QuitStats;

// What other features read of the achievements: the catalogue with the user's goals and its
// orders at a moment's figures, each one's title and picture, and the table of remaining times
// that the screens showing achievements keep up to date once a second. The achievements feature
// registers the one.
class AchievementRepository : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

  // Money, cigarettes, quit time, saved time, then the custom goals in their stored order.
  virtual AchievementList achievements() const = 0;
  // By remaining time, ascending: the longest unlocked first, then the nearest to unlocking.
  virtual AchievementList sortedAchievements(const Quitter& quitter,
                                             const QuitStats& stats) const = 0;
  // Those reached at a moment's figures (another member's too), in catalogue order.
  virtual AchievementList unlockedAchievements(const Quitter& quitter,
                                               const QuitStats& stats) const = 0;
  // The last unlocked one, then the two (on a tablet three) nearest to unlocking.
  virtual AchievementList homeAchievements(const Quitter& quitter, const QuitStats& stats,
                                           bool isTablet) const = 0;
  // Without "!" and "¡"; none for an achievement the texts do not know (a goal no longer stored).
  virtual std::optional<QString> title(const AppLocalizations& texts,
                                       const std::shared_ptr<const Achievement>& achievement,
                                       const Quitter& quitter) const = 0;
  // The resource path of its picture.
  virtual QString iconPath(const Achievement& achievement) const = 0;

  // Computes the remaining times of the achievements at the current instant into the table, then
  // emits remainingTimesChanged() once.
  virtual void updateRemainingTimes(const AchievementList& achievements,
                                    const Quitter& quitter) = 0;
  // From the table; throws std::out_of_range for an achievement it holds no entry of.
  virtual std::chrono::microseconds remainingTime(const Achievement& achievement) const = 0;

 signals:
  // After every change of the table, whoever made it.
  void remainingTimesChanged();
};
