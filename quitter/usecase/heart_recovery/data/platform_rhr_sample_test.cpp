/*
 * Checks how fromChannelMap reads each kind of value and what it falls back to; the maps are built
 * by hand, so no host or channel is involved.
 */
#include "quitter/usecase/heart_recovery/data/platform_rhr_sample.h"

#include <gtest/gtest.h>

// Times are rounded to whole milliseconds (1000.6 gives 1001, 1999.4 gives 1999) while the heart
// rate keeps its fraction. 1e300 is beyond the range of qint64, so the start becomes 0 and the
// missing end follows it. A heart rate of true is neither number nor text and gives 0.
TEST(PlatformRhrSampleTest, ReadsNumbersGivenAsIntegersDoublesOrTexts) {
  const struct {
    const char* name;
    QVariantMap map;
    qint64 start;
    qint64 end;
    double bpm;
  } cases[] = {
      {"integers", {{"startTime", 1000}, {"endTime", qint64(2000)}, {"beatsPerMinute", 61}},
       1000, 2000, 61.0},
      {"doubles round", {{"startTime", 1000.6}, {"endTime", 1999.4}, {"beatsPerMinute", 61.25}},
       1001, 1999, 61.25},
      {"texts", {{"startTime", "1000"}, {"endTime", "2000"}, {"beatsPerMinute", "62.5"}},
       1000, 2000, 62.5},
      {"text that is no number", {{"startTime", "soon"}, {"beatsPerMinute", "fast"}}, 0, 0, 0.0},
      {"missing end takes the start", {{"startTime", 5000}, {"beatsPerMinute", 70}}, 5000, 5000,
       70.0},
      {"end of the wrong shape takes the start",
       {{"startTime", 5000}, {"endTime", QVariantList{1}}, {"beatsPerMinute", true}}, 5000, 5000,
       0.0},
      {"huge double", {{"startTime", 1e300}, {"beatsPerMinute", 60}}, 0, 0, 60.0},
  };
  for (const auto& c : cases) {
    const PlatformRhrSample sample = PlatformRhrSample::fromChannelMap(c.map);
    EXPECT_EQ(sample.startTime, c.start) << c.name;
    EXPECT_EQ(sample.endTime, c.end) << c.name;
    EXPECT_DOUBLE_EQ(sample.beatsPerMinute, c.bpm) << c.name;
  }
}

// The number 12 is not turned into the text "12": an id of another type counts as absent, just
// like an empty name.
TEST(PlatformRhrSampleTest, EmptyOrNonTextNamesAreAbsent) {
  const PlatformRhrSample sample = PlatformRhrSample::fromChannelMap(
      {{"sourceId", "watch"}, {"sourceName", ""}, {"deviceId", 12}, {"deviceName", "Wrist"}});
  EXPECT_EQ(sample.sourceId, QString("watch"));
  EXPECT_FALSE(sample.sourceName.has_value());
  EXPECT_FALSE(sample.deviceId.has_value());
  EXPECT_EQ(sample.deviceName, QString("Wrist"));
}
