/*
 * Turns heart-rate values into a chart axis: their extent is rounded outwards first, then a grid
 * step that is a multiple of ten is chosen and the axis is stretched to whole steps.
 */
#include "quitter/usecase/heart_recovery/chart/rhr_chart_range.h"

#include <algorithm>
#include <cmath>

namespace {

std::pair<double, double> rhrPaddedRange(const QList<double>& values, bool tight) {
  if (values.isEmpty()) return {40.0, 100.0};
  const auto [minIt, maxIt] = std::minmax_element(values.begin(), values.end());
  const double min = *minIt;
  const double max = *maxIt;
  if (!tight) return {std::floor(min / 10) * 10 - 10, std::ceil(max / 10) * 10 + 10};
  double low = std::floor(min / 5) * 5;
  double high = std::ceil(max / 5) * 5;
  if (high - low < 10) {
    // std::round rounds halves away from zero.
    const double c = std::round(((min + max) / 2) / 5);
    low = 5 * c - 5;
    high = low + 10;
  }
  return {low, high};
}

}  // namespace

RhrChartRange RhrChartRange::of(const QList<double>& values, bool tight) {
  auto [low, high] = rhrPaddedRange(values, tight);
  const double unit = 10 * std::max(1.0, std::ceil((high - low) / 30));
  // The top stays fixed and the bottom moves down to a whole number of steps: 30 … 110 gets unit
  // 30 and becomes 20 … 110.
  low = high - std::ceil((high - low) / unit) * unit;
  return {low, high, unit};
}
