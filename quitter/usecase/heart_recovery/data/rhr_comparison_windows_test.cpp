/*
 * Checks where RhrComparisonWindows puts its two periods around a quit date, and how
 * RestingHeartRateData counts records against them. Periods are half-open: the end is the first
 * day outside, so an end of 21 June still includes 20 June. The quit date and today are passed in
 * as fixed dates, which keeps the results independent of the clock.
 */
#include "quitter/usecase/heart_recovery/data/resting_heart_rate_data.h"

#include <gtest/gtest.h>

namespace {

// Start and end are the same moment, 08:00 on the day, and the rate is fixed at 60, so tests
// differ only in day and source.
RestingHeartRateRecord windowsRecord(QDate day, const QString& sourceId = "a",
                                     std::optional<QString> deviceId = std::nullopt) {
  const QDateTime at(day, QTime(8, 0));
  return {{at, at, 60, {sourceId, "A", deviceId, {}}}, day};
}

}  // namespace

// With today at 20 June, fourteen days counting today begin on 7 June. A quit on 15 June is later
// than that and becomes the start instead. A quit on 1 July moves both start and end to 1 July,
// giving an empty period rather than a reversed one.
TEST(RhrComparisonWindowsTest, RecentIsTheLastFourteenDaysNeverBeforeTheQuitDay) {
  const QDate today(2025, 6, 20);
  const struct {
    const char* name;
    QDate quitDate;
    RhrPeriod recent;
    QDate readEnd;
  } cases[] = {
      {"quit long ago", QDate(2025, 1, 1), {QDate(2025, 6, 7), QDate(2025, 6, 21)}, QDate(2025, 6, 21)},
      {"quit five days ago", QDate(2025, 6, 15), {QDate(2025, 6, 15), QDate(2025, 6, 21)},
       QDate(2025, 6, 21)},
      {"quit in the future", QDate(2025, 7, 1), {QDate(2025, 7, 1), QDate(2025, 7, 1)},
       QDate(2025, 7, 1)},
  };
  for (const auto& c : cases) {
    const RhrComparisonWindows windows(c.quitDate, today);
    EXPECT_EQ(windows.recent().start, c.recent.start) << c.name;
    EXPECT_EQ(windows.recent().end, c.recent.end) << c.name;
    EXPECT_EQ(windows.readEnd(), c.readEnd) << c.name;
    // The period before quitting opens at a fixed early date, so older history is not cut off at
    // some number of days.
    EXPECT_EQ(windows.beforeQuit().start, QDate(1970, 1, 1)) << c.name;
    EXPECT_EQ(windows.beforeQuit().end, c.quitDate) << c.name;
  }
}

TEST(RhrComparisonWindowsTest, FiveDaysAgoCountsSixDaysWithToday) {
  const RhrComparisonWindows windows(QDate(2025, 6, 15), QDate(2025, 6, 20));
  QList<RestingHeartRateRecord> records;
  // One record a day from 1 to 20 June: the 1st to 14th fall before the quit day, the 15th to 20th
  // are recent.
  for (QDate day(2025, 6, 1); day <= QDate(2025, 6, 20); day = day.addDays(1)) {
    records.append(windowsRecord(day));
  }
  const RestingHeartRateData data(RhrProviderAvailability::available,
                                  RhrAuthorizationStatus::authorized, records, windows);
  EXPECT_EQ(data.recentDays(), 6);
  EXPECT_EQ(data.beforeQuitDays(), 14);
  EXPECT_TRUE(data.hasEnoughRecentDays());
}

TEST(RhrComparisonWindowsTest, QuitInTheFutureLeavesRecentEmptyAndEverythingBefore) {
  const RhrComparisonWindows windows(QDate(2025, 7, 1), QDate(2025, 6, 20));
  const RestingHeartRateData data(
      RhrProviderAvailability::available, RhrAuthorizationStatus::authorized,
      {windowsRecord(QDate(2025, 6, 18)), windowsRecord(QDate(2025, 6, 19)),
       windowsRecord(QDate(2025, 6, 20))},
      windows);
  EXPECT_EQ(data.recentDays(), 0);
  EXPECT_FALSE(data.hasEnoughRecentDays());
  EXPECT_EQ(data.beforeQuitDays(), 3);
  EXPECT_TRUE(data.hasEnoughBeforeQuitDays());
}

// The period before quitting ends ahead of 10 June and the recent one starts on 17 June, so
// records from 10 to 16 June belong to neither.
TEST(RhrComparisonWindowsTest, SourceChangeCountsOnlyRecordsOfTheWindows) {
  const RhrComparisonWindows windows(QDate(2025, 6, 10), QDate(2025, 6, 30));
  const auto changed = [&](QList<RestingHeartRateRecord> records) {
    return RestingHeartRateData(RhrProviderAvailability::available,
                                RhrAuthorizationStatus::authorized, records, windows)
        .sourceChangedWithinComparisonPeriod();
  };
  EXPECT_FALSE(changed({windowsRecord(QDate(2025, 6, 1)), windowsRecord(QDate(2025, 6, 29))}));
  EXPECT_TRUE(changed({windowsRecord(QDate(2025, 6, 1)), windowsRecord(QDate(2025, 6, 29), "b")}));
  // The same source id with a device has the identity "a#x" instead of "a", which is enough to
  // count as a change.
  EXPECT_TRUE(changed({windowsRecord(QDate(2025, 6, 1)),
                       windowsRecord(QDate(2025, 6, 29), "a", QString("x"))}));
  // 12 June lies between the windows (after the quit day, before the last 14 days).
  EXPECT_FALSE(changed({windowsRecord(QDate(2025, 6, 1)), windowsRecord(QDate(2025, 6, 12), "b")}));
}
