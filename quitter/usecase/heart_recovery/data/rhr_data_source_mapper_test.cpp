/*
 * Feeds hand-built platform samples through the mapper and checks which ones survive and what they
 * turn into. Samples share a fixed nine-day UTC range, and a helper fills in a valid reading so
 * that each case changes only the value under test.
 */
#include "quitter/usecase/heart_recovery/data/rhr_data_source_mapper.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

const QDateTime kMapperFrom(QDate(2025, 3, 1), QTime(0, 0), Qt::UTC);
const QDateTime kMapperTo(QDate(2025, 3, 10), QTime(0, 0), Qt::UTC);

// By default the reading starts a day inside the range and lasts a minute. It has a source id but
// no source name, which the fallback test relies on.
PlatformRhrSample mapperSample(double bpm, const QDateTime& start = kMapperFrom.addDays(1)) {
  PlatformRhrSample sample;
  sample.startTime = start.toMSecsSinceEpoch();
  sample.endTime = start.addSecs(60).toMSecsSinceEpoch();
  sample.beatsPerMinute = bpm;
  sample.sourceId = "watch";
  return sample;
}

}  // namespace

// Covers both sides of each limit: 20 and 300 bpm are kept while 19.9 and 300.1 are not, and a
// start equal to `from` is kept while one equal to `to` is dropped.
TEST(RhrDataSourceMapperTest, KeepsPlausibleHeartRatesStartingInsideTheBounds) {
  const struct {
    const char* name;
    PlatformRhrSample sample;
    bool kept;
  } cases[] = {
      {"19.9 bpm", mapperSample(19.9), false},
      {"20 bpm", mapperSample(20.0), true},
      {"300 bpm", mapperSample(300.0), true},
      {"300.1 bpm", mapperSample(300.1), false},
      {"not a number", mapperSample(std::numeric_limits<double>::quiet_NaN()), false},
      {"infinite", mapperSample(std::numeric_limits<double>::infinity()), false},
      {"starts at from", mapperSample(60, kMapperFrom), true},
      {"starts at to", mapperSample(60, kMapperTo), false},
      {"starts a millisecond before from", mapperSample(60, kMapperFrom.addMSecs(-1)), false},
  };
  const RhrDataSourceMapper mapper;
  for (const auto& c : cases) {
    EXPECT_EQ(mapper.mapSamples({c.sample}, kMapperFrom, kMapperTo).size(), c.kept ? 1 : 0)
        << c.name;
  }
}

TEST(RhrDataSourceMapperTest, MapsTimesToLocalTimeAndFillsMissingSourceNames) {
  PlatformRhrSample named = mapperSample(61.5);
  named.deviceId = "dev";
  named.deviceName = "Wrist";
  PlatformRhrSample nameless = mapperSample(62);
  // Removing the id makes both the id and the name fall back; the third sample keeps its id and
  // gets only the fallback name.
  nameless.sourceId.reset();
  PlatformRhrSample unnamed = mapperSample(63);
  const QList<RestingHeartRateSample> mapped =
      RhrDataSourceMapper().mapSamples({named, nameless, unnamed}, kMapperFrom, kMapperTo);
  ASSERT_EQ(mapped.size(), 3);
  // QDateTime equality compares moments, so this holds in whatever time zone the test runs; the
  // time spec needs its own check.
  EXPECT_EQ(mapped[0].startDate, QDateTime::fromMSecsSinceEpoch(named.startTime, Qt::UTC));
  EXPECT_EQ(mapped[0].startDate.timeSpec(), Qt::LocalTime);
  EXPECT_EQ(mapped[0].endDate.toMSecsSinceEpoch(), named.endTime);
  EXPECT_EQ(mapped[0].source.identity(), "watch#dev");
  EXPECT_EQ(mapped[0].source.deviceName, QString("Wrist"));
  EXPECT_EQ(mapped[1].source.id, "unknown");
  EXPECT_EQ(mapped[1].source.name, "Unknown source");
  EXPECT_EQ(mapped[2].source.id, "watch");
  EXPECT_EQ(mapped[2].source.name, "Unknown source");
}
