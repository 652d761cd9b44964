/*
 * Pins the date-time conversions in both directions against literal texts, then checks that
 * written text reads back as the same instant. Expected instants are built in UTC by one helper.
 * The rows without a zone hold only while the process runs with UTC as its local time.
 */
#include "common/utils/dart_date_time.h"

#include <gtest/gtest.h>

#include <QTimeZone>
#include <stdexcept>

namespace {

QDateTime utc(int y, int mo, int d, int h, int mi, int s, int ms = 0) {
  return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::UTC);
}

// The rows cover zero padding of the milliseconds and of the year 999, the signed six-digit form
// from year 10000, and conversion from another zone: Madrid is two hours ahead in July, so 09:30
// is written as 07:30.
TEST(DartDateTimeWrite, WritesUtcWithMilliseconds) {
  const struct {
    QDateTime instant;
    const char* text;
  } cases[] = {
      {utc(2020, 10, 10, 12, 24, 42), "2020-10-10T12:24:42.000Z"},
      {utc(2020, 1, 2, 3, 4, 5, 67), "2020-01-02T03:04:05.067Z"},
      {utc(999, 12, 31, 23, 59, 59, 999), "0999-12-31T23:59:59.999Z"},
      {utc(10000, 1, 1, 0, 0, 0), "+010000-01-01T00:00:00.000Z"},
      {QDateTime(QDate(2024, 7, 1), QTime(9, 30), QTimeZone("Europe/Madrid")),
       "2024-07-01T07:30:00.000Z"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DartDateTime::toIso8601Utc(c.instant), QString::fromLatin1(c.text)) << c.text;
  }
  // A default-constructed QDateTime is invalid and has to throw, not yield a text.
  EXPECT_THROW(DartDateTime::toIso8601Utc(QDateTime()), std::invalid_argument);
}

// The fraction rows show cutting, not rounding: .1239 gives 123 ms, while .1 means 100 ms, not 1.
TEST(DartDateTimeParse, ReadsIsoTexts) {
  const struct {
    const char* text;
    QDateTime instant;
  } cases[] = {
      {"2020-10-10T12:24:42.123Z", utc(2020, 10, 10, 12, 24, 42, 123)},
      {"2020-10-10T12:24:42.123456Z", utc(2020, 10, 10, 12, 24, 42, 123)},
      {"2020-10-10T12:24:42.1Z", utc(2020, 10, 10, 12, 24, 42, 100)},
      {"2020-10-10T12:24:42.1239Z", utc(2020, 10, 10, 12, 24, 42, 123)},
      {"2020-10-10 12:24:42z", utc(2020, 10, 10, 12, 24, 42)},
      {"20201010T122442Z", utc(2020, 10, 10, 12, 24, 42)},
      {"2020-10-10T12:24:42+02:00", utc(2020, 10, 10, 10, 24, 42)},
      {"2020-10-10T12:24-0130", utc(2020, 10, 10, 13, 54, 0)},
      {"+010000-01-01T00:00:00.000Z", utc(10000, 1, 1, 0, 0, 0)},
      // No zone: local time, which is UTC in the tests.
      {"2020-10-10", utc(2020, 10, 10, 0, 0, 0)},
      {"2020-10-10T12:24:42.123", utc(2020, 10, 10, 12, 24, 42, 123)},
  };
  for (const auto& c : cases) {
    const auto parsed = DartDateTime::parse(QString::fromLatin1(c.text));
    ASSERT_TRUE(parsed.has_value()) << c.text;
    EXPECT_EQ(*parsed, c.instant) << c.text;
    // QDateTime compares instants whatever their time spec, so the equality above would also pass
    // for a result in local time.
    EXPECT_EQ(parsed->timeSpec(), Qt::UTC) << c.text;
  }
}

// The texts fail at different steps. "2020-10", the bare "T", the dot without digits and the
// trailing junk do not match the pattern; month 13, 30 February and hour 25 match it but fail the
// validity check; +24:00 fails the limit on offset hours.
TEST(DartDateTimeParse, RefusesWhatIsNoDateTime) {
  for (const char* text : {"", "yesterday", "2020-10", "2020-10-10T", "2020-13-10T00:00:00Z",
                           "2020-02-30", "2020-10-10T25:00:00Z", "2020-10-10T12:24:42.Z",
                           "2020-10-10T12:24:42Zjunk", "2020-10-10T12:24:42+24:00"}) {
    EXPECT_FALSE(DartDateTime::parse(QString::fromLatin1(text)).has_value()) << text;
  }
}

// Clocks in Berlin went back on 29 October 2023, so 02:30 occurred twice that day. Whichever of
// the two Qt picks, the written UTC text names just that one, and the comparison holds across
// zones.
TEST(DartDateTimeRoundTrip, WrittenTextReadsBackAsTheSameInstant) {
  for (const QDateTime& instant :
       {utc(2021, 3, 28, 1, 30, 0, 5), utc(10000, 6, 1, 12, 0, 0),
        QDateTime(QDate(2023, 10, 29), QTime(2, 30), QTimeZone("Europe/Berlin"))}) {
    const auto back = DartDateTime::parse(DartDateTime::toIso8601Utc(instant));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, instant);
  }
}

}  // namespace
