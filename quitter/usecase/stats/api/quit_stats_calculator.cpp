#include "quitter/usecase/stats/api/quit_stats_calculator.h"

#include <algorithm>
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
  // A count too large for a 64-bit product (damaged or restored data) is multiplied in floating
  // point: a wrapped product would show a negative or random figure.
  qint64 product = 0;
  const double notSmoked =
      (__builtin_mul_overflow(wholeSeconds, m_quitter.cigarettesPerDay(), &product)
           ? static_cast<double>(wholeSeconds) * static_cast<double>(m_quitter.cigarettesPerDay())
           : static_cast<double>(product)) /
      86400.0;
  const double savedMoney =
      notSmoked / static_cast<double>(m_quitter.cigarettesPerPack()) * m_quitter.packPrice();
  // Six minutes of life for every cigarette not smoked; std::llround rounds halves away from 0.
  // Held within 64-bit milliseconds: std::llround of a larger value is undefined.
  constexpr double kMaxMilliseconds = 9.2e18;
  const std::chrono::milliseconds timeWonBack(
      std::llround(std::clamp(notSmoked * 6.0 * 60000.0, -kMaxMilliseconds, kMaxMilliseconds)));
  return QuitStats(notSmoked, savedMoney, elapsed, timeWonBack, m_now);
}
