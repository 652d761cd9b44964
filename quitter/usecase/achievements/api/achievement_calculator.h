#pragma once

#include <QDateTime>
#include <chrono>
#include <stdexcept>

class Achievement;
class Quitter;
class QuitStats;

// How long each achievement still needs, from the quit data and the figures of an instant.
// Stateless.
class AchievementCalculator {
 public:
  // What cannot be reached with the quit data (no cigarettes a day, a pack price of 0...).
  static constexpr std::chrono::microseconds kNever{3'153'600'000'000'000};

  // Zero or negative once unlocked. Throws std::invalid_argument for an unknown kind.
  std::chrono::microseconds remainingTime(const Achievement& achievement, const Quitter& quitter,
                                          const QuitStats& stats) const;
  // While the remaining time is above zero.
  bool isLocked(const Achievement& achievement, const Quitter& quitter,
                const QuitStats& stats) const;
  QDateTime unlockTime(const Achievement& achievement, const Quitter& quitter,
                       const QuitStats& stats) const;
  // The share of the way covered since quitting (1 once unlocked, not clamped above); always a
  // finite number.
  double progress(const Achievement& achievement, const Quitter& quitter,
                  const QuitStats& stats) const;
};
