/*
 * Answers both questions by calendar day in one zone and against one stored moment, so the answers
 * don't drift apart while a list is built.
 */
#include "quitter/usecase/cravings/tips/tip_of_the_day_calculator.h"

TipOfTheDayCalculator::TipOfTheDayCalculator(QDateTime now, QTimeZone zone)
    : m_now(std::move(now)), m_zone(std::move(zone)) {}

bool TipOfTheDayCalculator::isUnlocked(const QDateTime& releaseDate) const {
  const QDate day = releaseDate.toTimeZone(m_zone).date();
  // A tip due at 15:00 is out once its day has begun. startOfDay also handles zones where a clock
  // change skips midnight.
  return day.startOfDay(m_zone) < m_now;
}

bool TipOfTheDayCalculator::isReleasedToday(const QDateTime& releaseDate) const {
  return releaseDate.toTimeZone(m_zone).date() == m_now.toTimeZone(m_zone).date();
}
