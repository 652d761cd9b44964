#include "quitter/usecase/stats/api/wall_clock_time.h"

#include <gtest/gtest.h>

#include "testing/qt_printers.h"

namespace {

TEST(WallClockTimeTest, SkippedTimesCountOnAndRepeatedTimesAreTheLaterOne) {
  const QTimeZone madrid("Europe/Madrid");
  struct WallCase {
    const char* name;
    QDate date;
    QTime time;
    QDateTime instant;
  };
  const WallCase cases[] = {
      {"winter", {2025, 1, 15}, {10, 0}, QDateTime({2025, 1, 15}, {9, 0}, Qt::UTC)},
      {"summer", {2025, 7, 15}, {10, 0}, QDateTime({2025, 7, 15}, {8, 0}, Qt::UTC)},
      // 02:00 to 03:00 does not exist on 30 March: 02:30 is read as 03:30 summer time.
      {"skipped", {2025, 3, 30}, {2, 30}, QDateTime({2025, 3, 30}, {1, 30}, Qt::UTC)},
      {"repeated", {2025, 10, 26}, {2, 30}, QDateTime({2025, 10, 26}, {1, 30}, Qt::UTC)},
  };
  for (const WallCase& c : cases) {
    const QDateTime instant = wallClockTime(c.date, c.time, madrid);
    EXPECT_TRUE(instant.isValid()) << c.name;
    EXPECT_EQ(instant.toUTC(), c.instant) << c.name;
  }
}

}  // namespace
