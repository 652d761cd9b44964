/*
 * Computes the day windows; for a quit day ahead of today, recent() is empty.
 */
#include "quitter/usecase/heart_recovery/data/rhr_comparison_windows.h"

#include <algorithm>

QDate RhrComparisonWindows::readEnd() const { return std::max(m_today.addDays(1), m_quitDate); }

RhrPeriod RhrComparisonWindows::recent() const {
  return {std::max(m_today.addDays(-13), m_quitDate), readEnd()};
}
