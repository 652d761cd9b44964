#pragma once

#include <QDateTime>
#include <chrono>

#include "quitter/data/quitter.h"
#include "quitter/usecase/stats/api/quit_stats.h"

// The one place that turns quit data into figures at a reference instant. Holds nothing but its
// two inputs: build one per computation.
class QuitStatsCalculator {
 public:
  QuitStatsCalculator(Quitter quitter, QDateTime now);

  QuitStats calculate() const;
  // `now` minus the quit date, compared as instants.
  std::chrono::microseconds timeSinceLastCigarette() const;

 private:
  Quitter m_quitter;
  QDateTime m_now;
};
