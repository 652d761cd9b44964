#include "common/utils/date_extension.h"

#include <gtest/gtest.h>

#include "common/utils/date_time_extension.h"
#include "platform/service_registry.h"
#include "testing/virtual_clock.h"

#include <cstdlib>
#include <ctime>

namespace {

// The device's zone for one test.
class TimeZoneScope {
 public:
  explicit TimeZoneScope(const char* zone) {
    if (const char* previous = std::getenv("TZ")) m_previous = previous;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~TimeZoneScope() {
    if (m_previous) {
      setenv("TZ", m_previous->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  std::optional<std::string> m_previous;
};

class DateExtensionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ServiceRegistry::instance().reset();
    ServiceRegistry::instance().registerSingleton<TimeProvider>(m_clock);
  }
  void TearDown() override { ServiceRegistry::instance().reset(); }

  std::shared_ptr<VirtualClock> m_clock = std::make_shared<VirtualClock>();
};

TEST_F(DateExtensionTest, PastAndFutureAreStrict) {
  const QDateTime now(QDate(2025, 3, 5), QTime(14, 5), Qt::UTC);
  m_clock->setNow(now);
  EXPECT_FALSE(DateExtension::isPast(now));
  EXPECT_FALSE(DateExtension::isFuture(now));
  EXPECT_TRUE(DateExtension::isPast(now.addMSecs(-1)));
  EXPECT_FALSE(DateExtension::isFuture(now.addMSecs(-1)));
  EXPECT_TRUE(DateExtension::isFuture(now.addMSecs(1)));
  EXPECT_FALSE(DateExtension::isPast(now.addMSecs(1)));
  // The same instant in another zone is still now.
  EXPECT_FALSE(DateExtension::isPast(now.toOffsetFromUtc(3600)));
}

TEST_F(DateExtensionTest, TheClockIsAskedAtEveryCall) {
  const QDateTime date(QDate(2025, 3, 5), QTime(14, 5), Qt::UTC);
  m_clock->setNow(date.addDays(-1));
  EXPECT_TRUE(DateExtension::isFuture(date));
  m_clock->setNow(date.addDays(1));
  EXPECT_TRUE(DateExtension::isPast(date));
}

struct DayCase {
  const char* what;
  QDateTime now;
  QDateTime date;
  bool today;
  bool tomorrow;
};

TEST_F(DateExtensionTest, TodayAndTomorrowAreCalendarDaysOfTheDevicesZone) {
  const TimeZoneScope berlin("Europe/Berlin");
  const auto local = [](int y, int m, int d, int h, int min) {
    return QDateTime(QDate(y, m, d), QTime(h, min), Qt::LocalTime);
  };
  const DayCase cases[] = {
      {"same day", local(2025, 3, 5, 0, 1), local(2025, 3, 5, 23, 59), true, false},
      {"next day", local(2025, 3, 5, 23, 59), local(2025, 3, 6, 0, 0), false, true},
      {"day after", local(2025, 3, 5, 0, 0), local(2025, 3, 7, 0, 0), false, false},
      {"yesterday", local(2025, 3, 5, 12, 0), local(2025, 3, 4, 12, 0), false, false},
      {"next year", local(2025, 12, 31, 20, 0), local(2026, 1, 1, 8, 0), false, true},
      // 30 March 2025 has 23 hours: now + 24 h is already 31 March.
      {"before a short day", local(2025, 3, 29, 23, 30), local(2025, 3, 30, 23, 45), false, true},
      {"two days on", local(2025, 3, 29, 23, 30), local(2025, 3, 31, 0, 30), false, false},
      // 26 October 2025 has 25 hours: from its first hour, now + 24 h is still 26 October.
      {"on a long day", local(2025, 10, 26, 0, 30), local(2025, 10, 27, 12, 0), false, true},
      {"now + 24 h same day", local(2025, 10, 26, 0, 30), local(2025, 10, 26, 23, 30), true, false},
      // A UTC instant counts on the local calendar: 23:30 UTC is already the next day here.
      {"utc instant", local(2025, 3, 5, 12, 0), QDateTime(QDate(2025, 3, 5), QTime(23, 30), Qt::UTC),
       false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    m_clock->setNow(c.now.toUTC());
    EXPECT_EQ(DateTimeExtension::isToday(c.date), c.today);
    EXPECT_EQ(DateTimeExtension::isTomorrow(c.date), c.tomorrow);
  }
}

}  // namespace
