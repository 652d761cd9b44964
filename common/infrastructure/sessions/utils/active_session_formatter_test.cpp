#include "common/infrastructure/sessions/utils/active_session_formatter.h"

#include <gtest/gtest.h>

#include <ctime>

#include "common/generated/app_localizations.h"
#include "platform/service_registry.h"
#include "testing/common/app_language_test.h"
#include "testing/virtual_clock.h"

namespace {

using OptionalText = std::optional<QString>;

ActiveSession located(OptionalText country, OptionalText city, OptionalText region) {
  ActiveSession session;
  session.jwtId = "jwt";
  session.locationCountry = std::move(country);
  session.locationCity = std::move(city);
  session.locationRegion = std::move(region);
  return session;
}

TEST(ActiveSessionFormatter, LocationJoinsTheKnownParts) {
  struct Case {
    OptionalText country, city, region;
    OptionalText expected;
  };
  const QList<Case> cases{
      {"Spain", "Barcelona", "Catalonia", "Barcelona, Catalonia, Spain"},
      {"Spain", "Madrid", "Madrid", "Madrid, Spain"},
      {"Spain", std::nullopt, "Catalonia", "Catalonia, Spain"},
      {"Spain", "Barcelona", std::nullopt, "Spain"},
      {"Spain", std::nullopt, std::nullopt, "Spain"},
      {std::nullopt, std::nullopt, std::nullopt, std::nullopt},
      {std::nullopt, "Barcelona", std::nullopt, std::nullopt},
      {std::nullopt, "Barcelona", "Catalonia", "Barcelona, Catalonia"},
      {std::nullopt, std::nullopt, "Catalonia", "Catalonia"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ActiveSessionFormatter(located(c.country, c.city, c.region)).formatLocation(),
              c.expected)
        << c.country.value_or("-").toStdString() << "/" << c.city.value_or("-").toStdString()
        << "/" << c.region.value_or("-").toStdString();
  }
}

TEST(ActiveSessionFormatter, IconFollowsThePlatformAndTheTablet) {
  struct Case {
    QString os;
    QString deviceName;
    char16_t expected;
  };
  const QList<Case> cases{
      {"a", "Pixel 8", 0xE4A3},     {"A", "iPad-like tablet", 0xE4A3},
      {"i", "iPhone 15", 0xE4AA},   {"I", "My IPAD Pro", 0xE63F},
      {"i", "iPad Air", 0xE63F},    {"i", "", 0xE4AA},
      {"w", "Firefox", 0xE6DD},     {"W", "", 0xE6DD},
      {"m", "Mac", 0xE1CB},         {"", "", 0xE1CB},
  };
  for (const Case& c : cases) {
    ActiveSession session;
    session.os = c.os;
    session.deviceName = c.deviceName;
    EXPECT_EQ(ActiveSessionFormatter(session).getDeviceIcon().unicode(), c.expected)
        << c.os.toStdString() << " " << c.deviceName.toStdString();
  }
}

class ActiveSessionFormatterClockTest : public ::testing::Test {
 protected:
  void SetUp() override { ServiceRegistry::instance().registerSingleton<TimeProvider>(clock); }
  void TearDown() override { ServiceRegistry::instance().reset(); }
  std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
};

TEST_F(ActiveSessionFormatterClockTest, NewForLessThanTwelveHours) {
  using namespace std::chrono;
  struct Case {
    milliseconds age;
    bool expected;
  };
  const QList<Case> cases{
      {hours(11) + minutes(59), true},
      {hours(12) - milliseconds(1), true},
      {hours(12), false},
      {hours(12) + milliseconds(1), false},
      {hours(-1), true},
      {hours(48), false},
  };
  for (const Case& c : cases) {
    ActiveSession session;
    session.creationDate = clock->now().addMSecs(-c.age.count());
    EXPECT_EQ(ActiveSessionFormatter(session).isNewSession(), c.expected) << c.age.count();
  }
}

// The device's zone is one hour ahead of UTC in March for this test.
class ActiveSessionFormatterDateTest : public AppLanguageTest {
 protected:
  void SetUp() override {
    AppLanguageTest::SetUp();
    m_zone = qgetenv("TZ");
    qputenv("TZ", "Europe/Paris");
    tzset();
  }
  void TearDown() override {
    qputenv("TZ", m_zone);
    tzset();
    AppLanguageTest::TearDown();
  }
  QByteArray m_zone;
};

TEST_F(ActiveSessionFormatterDateTest, ShowsTheLastUseInTheScreensLanguageAndDeviceTime) {
  ServiceRegistry::instance().registerSingleton<TimeProvider>(std::make_shared<VirtualClock>());
  setAppLanguage(QString("en"));
  const auto english = lookupAppLocalizations(Locale{"en", "", ""});
  ActiveSession session;
  session.lastUseDate = QDateTime(QDate(2025, 3, 5), QTime(14, 5), Qt::UTC);
  EXPECT_EQ(ActiveSessionFormatter(session).formatDate(*english), "March 5, 2025 at 15:05");
}

}  // namespace
