#pragma once

#include <QList>

// The value axis of the chart: from `low` to `high` in grid steps of `unit`, at most three
// steps tall.
struct RhrChartRange {
  double low = 0;
  double high = 0;
  double unit = 10;
  bool operator==(const RhrChartRange& other) const = default;

  // Rounded out to tens with a margin, or (tight) to fives and at least 10 tall; no values give
  // 40 … 100.
  static RhrChartRange of(const QList<double>& values, bool tight);
};
