#include "quitter/usecase/health/health_notification_scheduler.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include "quitter/data/current_quitter.h"
#include "quitter/data/quitter.h"
#include "quitter/notifications/notification_id.h"
#include "quitter/usecase/stats/api/quit_stats.h"
#include "testing/run_on_virtual_time.h"
#include "testing/scheduling_test_services.h"
#include "testing/wait_for_task.h"

using namespace std::chrono_literals;

namespace {

class HealthNotificationSchedulerTest : public ::testing::Test {
 protected:
  void quitAgo(std::chrono::milliseconds ago) {
    setCurrentQuitter(Quitter(start.addMSecs(-ago.count()), 20, 20, 5.0, std::nullopt));
  }
  QStringList pendingIds() const {
    QStringList ids;
    for (const auto& request : centre->pending) {
      ids << QJsonDocument::fromJson(request.payload.value_or("").toUtf8()).object()["id"].toString();
    }
    return ids;
  }

  // Like the real centre, the fake refuses an instant that is not ahead.
  SchedulingTestServices services{QTimeZone("Europe/Lisbon")};
  std::shared_ptr<VirtualClock> clock = services.clock;
  std::shared_ptr<FakeLocalNotificationCentre> centre = services.centre;
  const QDateTime start = clock->now();
  QWidget home;
};

TEST_F(HealthNotificationSchedulerTest, EveryImprovementAheadIsScheduledWhenItIsReached) {
  quitAgo(10h);
  HealthNotificationScheduler scheduler(&home);
  runOnVirtualTime(*clock, scheduler.scheduleNotifications());

  ASSERT_EQ(centre->pending.size(), 11);
  EXPECT_EQ(pendingIds().first(), "carbon_monoxide_level_drop");
  EXPECT_EQ(pendingIds().last(), "risk_coronary_heart_disease");
  const PendingNotificationRequest& first = centre->pending.first();
  EXPECT_EQ(first.id, notificationIdFor("carbon_monoxide_level_drop"));
  EXPECT_EQ(first.scheduledDate, start.addSecs(2 * 3600));
  EXPECT_EQ(first.title, "Your health has improved");
  EXPECT_FALSE(first.body.isEmpty());
  ASSERT_TRUE(first.details.channel.has_value());
  EXPECT_EQ(first.details.channel->id, "health");
  EXPECT_EQ(QJsonDocument::fromJson(first.payload->toUtf8()).object()["type"].toString(),
            "healthImprovement");
}

TEST_F(HealthNotificationSchedulerTest, AnImprovementDueNowIsSkippedAndTheRestScheduled) {
  // "nicotine_bloodstream" is reached 8 hours after quitting: exactly now.
  quitAgo(8h);
  HealthNotificationScheduler scheduler(&home);
  EXPECT_NO_THROW(runOnVirtualTime(*clock, scheduler.scheduleNotifications()));
  EXPECT_FALSE(pendingIds().contains("nicotine_bloodstream"));
  EXPECT_EQ(pendingIds().first(), "carbon_monoxide_level_drop");
  EXPECT_EQ(centre->pending.size(), 11);
}

TEST_F(HealthNotificationSchedulerTest, AnImprovementMicrosecondsAheadIsStillScheduled) {
  HealthNotificationScheduler scheduler(&home);
  const QuitStats stats(0, 0, 8h - 500us, 0ms, start);
  waitForTask(scheduler.scheduleNotification({"nicotine_bloodstream", 8h}, stats));
  ASSERT_EQ(pendingIds(), QStringList{"nicotine_bloodstream"});
  EXPECT_EQ(centre->pending[0].scheduledDate, start.addMSecs(1));
}

}  // namespace
