#include "quitter/usecase/specialdays/special_days_database.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "testing/fake_crash_reporter.h"
#include "testing/fixed_time_zone_provider.h"
#include "testing/virtual_clock.h"

namespace {

const QTimeZone kSpecialDaysZone("Europe/Madrid");

QDateTime madrid(int year, int month, int day, int hour, int minute = 0, int second = 0) {
  return QDateTime(QDate(year, month, day), QTime(hour, minute, second), kSpecialDaysZone);
}

struct SpecialDayDateCase {
  const char* what;
  QDateTime now;
  QString id;
  QDateTime expected;
};

class SpecialDaysDatabaseTest : public ::testing::Test {
 protected:
  SpecialDay dayAt(const QDateTime& now, const QString& id) {
    clock->setNow(now.toUTC());
    for (const SpecialDay& day : database.specialDays()) {
      if (day.id == id) return day;
    }
    ADD_FAILURE() << "no day " << id.toStdString();
    return {};
  }

  std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
  SpecialDaysDatabase database{clock, std::make_shared<FixedTimeZoneProvider>(kSpecialDaysZone)};
};

TEST_F(SpecialDaysDatabaseTest, EachDayIsAtItsNextLocalOccurrence) {
  const SpecialDayDateCase cases[] = {
      {"New Year on New Year's Eve", madrid(2026, 12, 31, 12), "happy_new_year",
       madrid(2027, 1, 1, 0)},
      {"New Year just begun", madrid(2027, 1, 1, 0, 0, 1), "happy_new_year",
       madrid(2028, 1, 1, 0)},
      {"No Tobacco Day a minute before", madrid(2026, 5, 31, 8, 59), "no_tobacco_day",
       madrid(2026, 5, 31, 9)},
      {"No Tobacco Day on the dot", madrid(2026, 5, 31, 9), "no_tobacco_day",
       madrid(2027, 5, 31, 9)},
      {"Cancer Day on the dot", madrid(2026, 2, 4, 9), "cancer_day", madrid(2027, 2, 4, 9)},
      {"Cancer Day in the summer", madrid(2026, 7, 1, 12), "cancer_day", madrid(2027, 2, 4, 9)},
  };
  for (const auto& c : cases) {
    const SpecialDay day = dayAt(c.now, c.id);
    EXPECT_EQ(day.date, c.expected) << c.what << ": " << day.date.toString(Qt::ISODate).toStdString();
    // A wall-clock time of the device's zone, not of UTC.
    EXPECT_EQ(day.date.toTimeZone(kSpecialDaysZone).time(), c.expected.time()) << c.what;
  }
}

TEST_F(SpecialDaysDatabaseTest, TheThreeDaysComeInTheirOrder) {
  clock->setNow(madrid(2026, 3, 1, 12).toUTC());
  QStringList ids;
  for (const SpecialDay& day : database.specialDays()) ids << day.id;
  EXPECT_EQ(ids, QStringList({"happy_new_year", "cancer_day", "no_tobacco_day"}));
  EXPECT_EQ(database.findSpecialDay("cancer_day").date, madrid(2027, 2, 4, 9));
}

TEST_F(SpecialDaysDatabaseTest, AnUnknownIdIsLoggedAndFails) {
  const auto crashes = FakeCrashReporter::install();
  EXPECT_THROW(database.findSpecialDay("xmas"), std::invalid_argument);
  EXPECT_TRUE(crashes->logLines.contains("Can't find special day with id 'xmas'"))
      << crashes->logLines.join("\n").toStdString();
}

}  // namespace
