#include "quitter/usecase/stats/api/quit_stats_calculator.h"

#include <cmath>
#include <utility>

QuitStatsCalculator::QuitStatsCalculator(Quitter quitter, QDateTime now)
    : m_quitter(std::move(quitter)), m_now(std::move(now)) {}

std::chrono::microseconds QuitStatsCalculator::timeSinceLastCigarette() const {
  return std::chrono::milliseconds(m_quitter.quitDate().msecsTo(m_now));
}

QuitStats QuitStatsCalculator::calculate() const {
  const std::chrono::microseconds elapsed = timeSinceLastCigarette();
  const qint64 wholeSeconds = elapsed.count() / 1'000'000;
  const double notSmoked =
      static_cast<double>(wholeSeconds * m_quitter.cigarettesPerDay()) / 86400.0;
  const double savedMoney =
      notSmoked / static_cast<double>(m_quitter.cigarettesPerPack()) * m_quitter.packPrice();
  // Six minutes of life for every cigarette not smoked; std::llround rounds halves away from 0.
  const std::chrono::milliseconds timeWonBack(std::llround(notSmoked * 6.0 * 60000.0));
  return QuitStats(notSmoked, savedMoney, elapsed, timeWonBack, m_now);
}
