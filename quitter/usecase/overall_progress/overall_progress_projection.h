#pragma once

#include <array>
#include <chrono>

#include "quitter/data/quitter.h"
#include "quitter/usecase/stats/api/quit_stats.h"

// The quit figures exactly one period after quitting: a day, a week, a month (2,629,200 s) and a
// year (twelve such months).
class OverallProgressProjection {
 public:
  static constexpr std::array<std::chrono::seconds, 4> kPeriods = {
      std::chrono::seconds(86400), std::chrono::seconds(604800), std::chrono::seconds(2629200),
      std::chrono::seconds(31550400)};

  static std::array<QuitStats, 4> project(const Quitter& quitter);
};
