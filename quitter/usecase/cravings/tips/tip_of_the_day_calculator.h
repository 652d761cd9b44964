#pragma once

#include <QDateTime>
#include <QTimeZone>

// Whether a tip is out: from the start of its release day on, in the device's zone.
class TipOfTheDayCalculator {
 public:
  TipOfTheDayCalculator(QDateTime now, QTimeZone zone);

  bool isUnlocked(const QDateTime& releaseDate) const;
  // The tip's day is today.
  bool isReleasedToday(const QDateTime& releaseDate) const;

 private:
  QDateTime m_now;
  QTimeZone m_zone;
};
