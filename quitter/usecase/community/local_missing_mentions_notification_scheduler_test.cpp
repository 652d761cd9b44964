/*
 * Runs the scheduler against a fake notification centre, a virtual clock and a preference store in
 * a temporary directory. The unseen count is written to the preferences that the scheduler's own
 * database reads, so each test goes through the real loading and wording. The results are read
 * back from the fake centre and from the stored time.
 */
#include "quitter/usecase/community/local_missing_mentions_notification_scheduler.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "common/l10n/locale.h"
#include "platform/preference_store.h"
#include "quitter/notifications/notification_id.h"
#include "quitter/notifications/payload_json_mapper.h"
#include "quitter/push/isolate_localizations.h"
#include "quitter/push/unseen_mentions_database.h"
#include "testing/fake_local_notification_centre.h"
#include "testing/virtual_clock.h"
#include "testing/wait_for_task.h"

namespace {

class LocalMissingMentionsNotificationSchedulerTest : public ::testing::Test {
 protected:
  // The scheduler loads the count anew on an immediate request, so a value written here between
  // two calls is seen by the next one.
  void setUnseen(qint64 count) {
    ASSERT_TRUE(waitForTask(preferences->setInt(UnseenMentionsDatabase::kKey, count)));
  }
  // Spelled out instead of taken from the scheduler's constant, so a changed key makes the tests
  // fail.
  const int id = notificationIdFor("missingMentionsNotificationId");
  QTemporaryDir dir;
  std::shared_ptr<PreferenceStore> preferences =
      std::make_shared<PreferenceStore>(dir.filePath("p.sqlite"));
  std::shared_ptr<FakeLocalNotificationCentre> centre =
      std::make_shared<FakeLocalNotificationCentre>();
  std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
  // Members are built in the order of their declaration, so the scheduler has to stay below the
  // preferences, centre and clock it takes.
  LocalMissingMentionsNotificationScheduler scheduler{{
      centre, std::make_shared<UnseenMentionsDatabase>(preferences), preferences, clock,
      std::make_shared<IsolateLocalizations>(
          []() -> QCoro::Task<Locale> { co_return Locale{"en", {}, {}}; })}};
};

TEST_F(LocalMissingMentionsNotificationSchedulerTest, AnOrdinaryCallOnlyTakesThePendingReminderAway) {
  setUnseen(3);
  waitForTask(scheduler.scheduleNotification(false));
  EXPECT_EQ(centre->calls, QStringList{QString("cancel %1").arg(id)});
  EXPECT_TRUE(centre->pending.isEmpty());
  // No reminder was scheduled, so no time may be recorded either.
  EXPECT_FALSE(preferences->getInt(LocalMissingMentionsNotificationScheduler::kLastTimeFiredKey));
}

TEST_F(LocalMissingMentionsNotificationSchedulerTest, AnImmediateReminderCountsTheUnseenMentionsASecondLater) {
  // One takes the singular, 7 the plural with its plain number, and 150 is above 99 and so reads
  // "99+".
  const struct {
    qint64 unseen;
    const char* body;
  } cases[] = {{1, "1 mention on Velmora"}, {7, "7 mentions on Velmora"},
               {150, "99+ mentions on Velmora"}};
  for (const auto& each : cases) {
    setUnseen(each.unseen);
    waitForTask(scheduler.scheduleNotification(true));
    // Still one in the second and third rounds, because each call cancels the reminder of the
    // round before.
    ASSERT_EQ(centre->pending.size(), 1) << each.unseen;
    const PendingNotificationRequest& reminder = centre->pending.first();
    EXPECT_EQ(reminder.id, id);
    EXPECT_EQ(reminder.body, each.body);
    EXPECT_EQ(reminder.scheduledDate, clock->now().addSecs(1));
    EXPECT_EQ(reminder.payload, PayloadJsonMapper::toJson(Payload{"missingMentions", {}, {}, {}}));
    EXPECT_EQ(preferences->getInt(LocalMissingMentionsNotificationScheduler::kLastTimeFiredKey),
              clock->now().toMSecsSinceEpoch());
  }
  EXPECT_EQ(centre->calls.filter("cancel").size(), 3) << "each request replaces the reminder";
}

}  // namespace
