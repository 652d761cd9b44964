/*
 * Runs the stats calculator four times, each at the quit date plus one period, and returns the
 * results in the order of kPeriods.
 */
#include "quitter/usecase/overall_progress/overall_progress_projection.h"

#include "quitter/usecase/stats/api/quit_stats_calculator.h"

std::array<QuitStats, 4> OverallProgressProjection::project(const Quitter& quitter) {
  auto at = [&quitter](std::chrono::seconds period) {
    return QuitStatsCalculator(quitter, quitter.quitDate().addSecs(period.count())).calculate();
  };
  return {at(kPeriods[0]), at(kPeriods[1]), at(kPeriods[2]), at(kPeriods[3])};
}
