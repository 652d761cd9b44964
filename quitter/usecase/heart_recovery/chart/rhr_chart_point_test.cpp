#include "quitter/usecase/heart_recovery/chart/rhr_chart_point.h"

#include <gtest/gtest.h>

#include "quitter/usecase/heart_recovery/chart/rhr_chart_range.h"

namespace {

QList<RestingHeartRateRecord> dailyChartRecords(QDate from, QDate to, double bpm = 60) {
  QList<RestingHeartRateRecord> records;
  for (QDate day = from; day <= to; day = day.addDays(1)) {
    const QDateTime at(day, QTime(7, 0));
    records.append({{at, at, bpm, {"a", "A", {}, {}}}, day});
  }
  return records;
}

}  // namespace

TEST(RhrChartPointsTest, GroupsByDayWeekOrMonthByTheSpan) {
  const QDate quitDay(2020, 1, 1);
  const QDate end(2025, 6, 30);
  const struct {
    const char* name;
    QDate start;
    int points;
  } cases[] = {
      {"30 days: one per day", end.addDays(-29), 30},
      {"30 days apart: still one per day", end.addDays(-30), 31},
      {"31 days apart: weekly from the start", end.addDays(-31), 5},
      {"90 days: weekly from the start", end.addDays(-89), 13},
      {"365 days: one per calendar month", end.addDays(-364), 12},
  };
  for (const auto& c : cases) {
    const QList<RhrChartPoint> points =
        rhrChartPoints(dailyChartRecords(c.start.addDays(-10), end.addDays(5)), c.start, end, quitDay);
    EXPECT_EQ(points.size(), c.points) << c.name;
    EXPECT_EQ(points.first().firstDay(), c.start) << c.name;
    EXPECT_EQ(points.last().lastDay(), end) << c.name;
  }
}

TEST(RhrChartPointsTest, WeeksCountFromTheStartNotTheCalendar) {
  const QDate start(2025, 4, 2);  // a Wednesday
  const QList<RhrChartPoint> points =
      rhrChartPoints(dailyChartRecords(start, start.addDays(89)), start, start.addDays(89),
                     QDate(2020, 1, 1));
  ASSERT_EQ(points.size(), 13);
  EXPECT_EQ(points[1].firstDay(), start.addDays(7));
  EXPECT_EQ(points[1].records.size(), 7);
  EXPECT_EQ(points.last().records.size(), 6);
}

TEST(RhrChartPointsTest, AMonthHoldingTheQuitDayGivesTwoPoints) {
  const QDate end(2025, 6, 30);
  const QDate start = end.addDays(-364);
  const QDate quitDay(2025, 3, 15);
  QList<RestingHeartRateRecord> records = dailyChartRecords(start, quitDay.addDays(-1), 70);
  records.append(dailyChartRecords(quitDay, end, 60));
  const QList<RhrChartPoint> points = rhrChartPoints(records, start, end, quitDay);
  ASSERT_EQ(points.size(), 13);
  const auto march = std::find_if(points.begin(), points.end(), [](const RhrChartPoint& p) {
    return p.firstDay() == QDate(2025, 3, 1);
  });
  ASSERT_NE(march, points.end());
  EXPECT_EQ(march->lastDay(), QDate(2025, 3, 14));
  EXPECT_DOUBLE_EQ(march->beatsPerMinute(), 70);
  EXPECT_EQ((march + 1)->firstDay(), quitDay);
  EXPECT_EQ((march + 1)->lastDay(), QDate(2025, 3, 31));
  EXPECT_DOUBLE_EQ((march + 1)->beatsPerMinute(), 60);
}

TEST(RhrChartPointsTest, OverviewOfAQuitHundredDaysAgoUsesNineDayBuckets) {
  const QDate today(2025, 6, 30);
  const QDate quitDay = today.addDays(-100);
  const QDate start = rhrOverviewStart(quitDay, today);
  EXPECT_EQ(start, quitDay.addDays(-25));
  const QList<RhrChartPoint> points =
      rhrChartPoints(dailyChartRecords(start, today), start, today, quitDay, 15);
  // 126 days in buckets of 9; the bucket of days 18..26 holds the quit day (day 25) and splits.
  ASSERT_EQ(points.size(), 15);
  EXPECT_EQ(points[0].records.size(), 9);
  EXPECT_EQ(points[2].firstDay(), start.addDays(18));
  EXPECT_EQ(points[2].lastDay(), quitDay.addDays(-1));
  EXPECT_EQ(points[3].firstDay(), quitDay);
  EXPECT_EQ(points[3].lastDay(), start.addDays(26));
}

TEST(RhrChartPointsTest, OverviewStartsAtLeastOneDayBeforeTheQuitDay) {
  const QDate today(2025, 6, 30);
  EXPECT_EQ(rhrOverviewStart(today, today), today.addDays(-1));
  EXPECT_EQ(rhrOverviewStart(today.addDays(3), today), today.addDays(2));
  EXPECT_EQ(rhrOverviewStart(today.addDays(-5), today), today.addDays(-7));
}

TEST(RhrChartPointsTest, ContextPointsAddTheNearestRecordBeyondEachEdge) {
  const QDate start(2025, 6, 10);
  const QDate end(2025, 6, 19);
  QList<RestingHeartRateRecord> records = dailyChartRecords(QDate(2025, 6, 1), QDate(2025, 6, 3));
  records.append(dailyChartRecords(QDate(2025, 6, 12), QDate(2025, 6, 13)));
  records.append(dailyChartRecords(QDate(2025, 6, 25), QDate(2025, 6, 28)));
  std::reverse(records.begin(), records.end());
  const QList<RhrChartPoint> points =
      rhrChartContextPoints(records, start, end, QDate(2020, 1, 1));
  ASSERT_EQ(points.size(), 4);
  EXPECT_EQ(points[0].firstDay(), QDate(2025, 6, 3));
  EXPECT_EQ(points[1].firstDay(), QDate(2025, 6, 12));
  EXPECT_EQ(points[3].firstDay(), QDate(2025, 6, 25));
  EXPECT_TRUE(rhrChartContextPoints({}, start, end, QDate(2020, 1, 1)).isEmpty());
}

TEST(RhrChartPointsTest, DatesLeaveOutTheYearOnlyWithinTheReferenceYear) {
  const QDate today(2025, 6, 30);
  EXPECT_EQ(std::u16string(rhrDateFormat({QDate(2025, 1, 1), QDate(2025, 12, 31)}, today)), u"MMMd");
  EXPECT_EQ(std::u16string(rhrDateFormat({QDate(2024, 12, 31), QDate(2025, 1, 1)}, today)), u"yMMMd");
}

TEST(RhrChartRangeTest, RangesAreAtMostThreeGridUnitsTall) {
  const struct {
    const char* name;
    QList<double> values;
    bool tight;
    RhrChartRange range;
  } cases[] = {
      {"no values", {}, false, {40, 100, 20}},
      {"tight and narrow re-centres", {61, 62.5, 63}, true, {55, 65, 10}},
      {"tight and wide enough", {52, 68}, true, {50, 70, 10}},
      {"padded by ten", {58, 66}, false, {40, 80, 20}},
      {"wide history", {45, 140}, false, {30, 150, 40}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RhrChartRange::of(c.values, c.tight), c.range) << c.name;
  }
}
