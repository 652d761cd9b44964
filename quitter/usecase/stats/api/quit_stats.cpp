#include "quitter/usecase/stats/api/quit_stats.h"

#include <utility>

QuitStats::QuitStats(double notSmokedCigarettes, double savedMoney,
                     std::chrono::microseconds timeSinceLastCigarette,
                     std::chrono::milliseconds timeWonBack, QDateTime now)
    : m_notSmokedCigarettes(notSmokedCigarettes),
      m_savedMoney(savedMoney),
      m_timeSinceLastCigarette(timeSinceLastCigarette),
      m_timeWonBack(timeWonBack),
      m_now(std::move(now)) {}

bool QuitStats::operator==(const QuitStats& other) const {
  return m_notSmokedCigarettes == other.m_notSmokedCigarettes &&
         m_savedMoney == other.m_savedMoney &&
         m_timeSinceLastCigarette == other.m_timeSinceLastCigarette &&
         m_timeWonBack == other.m_timeWonBack;
}
