#include "quitter/usecase/its_quit_time/its_quit_time_notification_scheduler.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include "quitter/data/current_quitter.h"
#include "quitter/data/quitter.h"
#include "testing/scheduling_test_services.h"
#include "testing/wait_for_task.h"

using namespace std::chrono_literals;

namespace {

const QTimeZone kQuitTimeZone("Asia/Tokyo");

struct QuitTimeCase {
  const char* what;
  qint64 quitInSeconds;
  std::optional<std::chrono::milliseconds> overriddenDelay;
  // None: nothing is scheduled.
  std::optional<qint64> dueInSeconds;
};

class ItsQuitTimeNotificationSchedulerTest : public ::testing::Test {
 protected:
  void quitIn(qint64 seconds) {
    setCurrentQuitter(Quitter(clock->now().addSecs(seconds), 20, 20, 5.0, std::nullopt));
  }

  SchedulingTestServices services{kQuitTimeZone};
  std::shared_ptr<VirtualClock> clock = services.clock;
  std::shared_ptr<FakeLocalNotificationCentre> centre = services.centre;
  QWidget home;
};

TEST_F(ItsQuitTimeNotificationSchedulerTest, OnlyAQuitDateAheadGetsTheNotice) {
  const QuitTimeCase cases[] = {
      {"an hour ahead", 3600, std::nullopt, 3600},
      {"a second ahead", 1, std::nullopt, 1},
      {"right now", 0, std::nullopt, std::nullopt},
      {"begun an hour ago", -3600, std::nullopt, std::nullopt},
      {"developer delay for a begun quit", -3600, 5s, 5},
      {"developer delay of nothing", 3600, 0s, std::nullopt},
  };
  for (const auto& c : cases) {
    centre->pending.clear();
    quitIn(c.quitInSeconds);
    ItsQuitTimeNotificationScheduler scheduler(&home);
    // The centre refuses dates not ahead: a throw here would end the whole rebuild.
    EXPECT_NO_THROW(waitForTask(scheduler.scheduleNotification(c.overriddenDelay))) << c.what;
    if (!c.dueInSeconds) {
      EXPECT_TRUE(centre->pending.isEmpty()) << c.what;
      continue;
    }
    ASSERT_EQ(centre->pending.size(), 1) << c.what;
    const PendingNotificationRequest& notice = centre->pending[0];
    EXPECT_EQ(notice.scheduledDate, clock->now().addSecs(*c.dueInSeconds)) << c.what;
    EXPECT_EQ(notice.scheduledDate.timeZone(), kQuitTimeZone) << c.what;
  }
}

TEST_F(ItsQuitTimeNotificationSchedulerTest, TheNoticeHasItsIdTextsChannelAndPayload) {
  quitIn(3600);
  ItsQuitTimeNotificationScheduler scheduler(&home);
  waitForTask(scheduler.scheduleNotification());
  ASSERT_EQ(centre->pending.size(), 1);
  const PendingNotificationRequest& notice = centre->pending[0];
  EXPECT_EQ(notice.id, 829951485);
  EXPECT_EQ(notice.title, "It's time to quit smoking");
  EXPECT_EQ(notice.body, "Tap here to see how your health improves");
  ASSERT_TRUE(notice.details.channel.has_value());
  EXPECT_EQ(notice.details.channel->id, "itsQuitTime");
  const QJsonObject payload = QJsonDocument::fromJson(notice.payload.value_or("").toUtf8()).object();
  EXPECT_EQ(payload.value("type").toString(), "itIsQuitTime");
  EXPECT_TRUE(payload.value("id").isNull());
}

TEST_F(ItsQuitTimeNotificationSchedulerTest, NothingIsScheduledOnceTheContextIsGone) {
  quitIn(3600);
  auto* context = new QWidget;
  ItsQuitTimeNotificationScheduler scheduler(context);
  delete context;
  waitForTask(scheduler.scheduleNotification());
  EXPECT_TRUE(centre->pending.isEmpty());
}

}  // namespace
