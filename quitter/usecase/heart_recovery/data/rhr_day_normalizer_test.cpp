/*
 * Exercises the choice of one reading per day, the order of the resulting records and the decimal
 * count used as a tie-breaker. The table-driven test pairs a winner with a loser that differ in a
 * single criterion, so each case shows one step of the comparison at work.
 */
#include "quitter/usecase/heart_recovery/data/rhr_day_normalizer.h"

#include <gtest/gtest.h>

namespace {

// Samples share the date 4 March 2025, so normalizing a pair must leave exactly one record.
RestingHeartRateSample normalizerSample(QTime start, double bpm, const QString& sourceId = "a",
                                        std::optional<QString> deviceId = std::nullopt) {
  const QDateTime at(QDate(2025, 3, 4), start);
  return {at, at.addSecs(60), bpm, RhrSource{sourceId, "Source", deviceId, std::nullopt}};
}

// `winner` must come out of normalizeAll whichever of the two is delivered first.
struct NormalizerCase {
  const char* name;
  RestingHeartRateSample winner;
  RestingHeartRateSample loser;
};

}  // namespace

TEST(RhrDayNormalizerTest, PicksTheSameSampleOfADayWhateverTheOrderOfArrival) {
  const NormalizerCase cases[] = {
      {"later start", normalizerSample(QTime(9, 30), 60), normalizerSample(QTime(8, 0), 60)},
      {"more decimals", normalizerSample(QTime(8, 0), 61.25), normalizerSample(QTime(8, 0), 61.0)},
      {"smaller source id", normalizerSample(QTime(8, 0), 61, "a"),
       normalizerSample(QTime(8, 0), 61, "b")},
      {"no device before a device", normalizerSample(QTime(8, 0), 61, "a"),
       normalizerSample(QTime(8, 0), 61, "a", QString("x"))},
  };
  const RhrDayNormalizer normalizer;
  for (const NormalizerCase& c : cases) {
    // Running both orders matters: with one order alone, a normalizer that simply kept the first
    // or the last sample could pass.
    for (const auto& order : {QList{c.winner, c.loser}, QList{c.loser, c.winner}}) {
      const QList<RestingHeartRateRecord> records = normalizer.normalizeAll(order);
      ASSERT_EQ(records.size(), 1) << c.name;
      EXPECT_EQ(records[0].sample.beatsPerMinute, c.winner.beatsPerMinute) << c.name;
      EXPECT_EQ(records[0].source().identity(), c.winner.source.identity()) << c.name;
      EXPECT_EQ(records[0].sample.startDate, c.winner.startDate) << c.name;
    }
  }
}

// The source name takes no part in the comparison, so these two tie although their names differ.
// The name then reveals which of them was kept.
TEST(RhrDayNormalizerTest, EqualSamplesKeepTheFirstMet) {
  RestingHeartRateSample first = normalizerSample(QTime(8, 0), 61);
  first.source.name = "first";
  RestingHeartRateSample second = normalizerSample(QTime(8, 0), 61);
  second.source.name = "second";
  EXPECT_EQ(RhrDayNormalizer::compare(first, second), 0);
  const QList<RestingHeartRateRecord> records = RhrDayNormalizer().normalizeAll({first, second});
  ASSERT_EQ(records.size(), 1);
  EXPECT_EQ(records[0].source().name, "first");
}

// The 5 March readings start at 07:00 and 08:00, so the later one with 57 bpm replaces the one
// with 58. The 3 March reading arrives in between but comes out first, because records follow the
// date and not the arrival.
TEST(RhrDayNormalizerTest, OneRecordPerDayOldestDayFirst) {
  const QDateTime march5(QDate(2025, 3, 5), QTime(7, 0));
  const QDateTime march3(QDate(2025, 3, 3), QTime(23, 59));
  const QList<RestingHeartRateSample> samples = {
      {march5, march5, 58, {"a", "A", {}, {}}},
      {march3, march3, 64, {"a", "A", {}, {}}},
      {march5.addSecs(3600), march5, 57, {"a", "A", {}, {}}},
  };
  const QList<RestingHeartRateRecord> records = RhrDayNormalizer().normalizeAll(samples);
  ASSERT_EQ(records.size(), 2);
  EXPECT_EQ(records[0].day, QDate(2025, 3, 3));
  EXPECT_EQ(records[0].beatsPerMinute(), 64);
  EXPECT_EQ(records[1].day, QDate(2025, 3, 5));
  EXPECT_EQ(records[1].beatsPerMinute(), 57);
}

// 61.0 is written as "61", without a point, and so counts zero places.
TEST(RhrDayNormalizerTest, DecimalPlacesOfTheShortestText) {
  const std::pair<double, int> cases[] = {{61.0, 0}, {61.25, 2}, {61.5, 1}, {0.1, 1}, {72.125, 3}};
  for (const auto& [value, places] : cases) {
    EXPECT_EQ(RhrDayNormalizer::decimalPlaces(value), places) << value;
  }
}
