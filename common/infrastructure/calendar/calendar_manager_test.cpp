#include "common/infrastructure/calendar/calendar_manager.h"

#include <gtest/gtest.h>

#include "common/infrastructure/platform/platform_wrapper.h"
#include "platform/calendar_event.h"
#include "testing/fake_add_to_calendar.h"

namespace {

const CalendarManager::Session kSession{
    "42", QDateTime(QDate(2025, 5, 20), QTime(19, 0), Qt::UTC), "Cravings at night",
    "How to get through the evening"};

struct Fixture {
  explicit Fixture(std::optional<WrappedPlatform> platform) {
    wrapper->overrideWrappedPlatform(platform);
  }
  std::shared_ptr<PlatformWrapper> wrapper = std::make_shared<PlatformWrapper>();
  std::shared_ptr<FakeAddToCalendar> calendar = std::make_shared<FakeAddToCalendar>();
  QStringList logged;
  int eventsWhenLogged = -1;
  CalendarManager manager{wrapper,
                          [this](const QString& id) {
                            logged << id;
                            eventsWhenLogged = calendar->events.size();
                          },
                          calendar};
};

}  // namespace

TEST(CalendarManager, HandsTheSessionOverThenRecordsIt) {
  Fixture f(WrappedPlatform::iOS);
  f.manager.addSessionToCalendar(kSession);
  ASSERT_EQ(f.calendar->events.size(), 1);
  const CalendarEvent& event = f.calendar->events[0];
  EXPECT_EQ(event.title, "Charla Velmora: Cravings at night");
  EXPECT_EQ(event.description, "How to get through the evening");
  EXPECT_EQ(event.start, kSession.date);
  EXPECT_EQ(event.end, kSession.date.addSecs(3600));
  EXPECT_FALSE(event.allDay);
  EXPECT_EQ(f.logged, QStringList{"42"});
  EXPECT_EQ(f.eventsWhenLogged, 1);
}

TEST(CalendarManager, WebAppAddressTravelsByPlatform) {
  qputenv("VELMORA_WEB_APP_URL", "https://web.example/app");
  Fixture android(WrappedPlatform::android);
  const CalendarEvent onAndroid = android.manager.eventFor(kSession);
  EXPECT_EQ(onAndroid.location, "https://web.example/app");
  EXPECT_FALSE(onAndroid.iosUrl);
  EXPECT_FALSE(onAndroid.iosAlarmBefore);

  Fixture ios(WrappedPlatform::iOS);
  const CalendarEvent onIos = ios.manager.eventFor(kSession);
  EXPECT_FALSE(onIos.location);
  EXPECT_EQ(onIos.iosUrl, QUrl("https://web.example/app"));
  EXPECT_EQ(onIos.iosAlarmBefore, std::chrono::minutes(60));
  qunsetenv("VELMORA_WEB_APP_URL");
}
