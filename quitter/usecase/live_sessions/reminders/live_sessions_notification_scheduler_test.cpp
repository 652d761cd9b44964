/*
 * Checks the reminder scheduler against a fixed clock and a notification centre that records its
 * requests: which reminders are scheduled, when and with what text, and what a cancel or a rebuild
 * leaves pending. The fixture supplies a screen as the scheduler's context, and waitForTask runs a
 * coroutine to its end before the centre's lists are read. The key tests need no fixture; one of
 * them compares its ids with those printed by a child process.
 */
#include "quitter/usecase/live_sessions/reminders/live_sessions_notification_scheduler.h"

#include <gtest/gtest.h>

#include "quitter/usecase/live_sessions/domain/register_to_session_use_case.h"
#include "quitter/usecase/live_sessions/live_sessions_registration.h"
#include "quitter/usecase/live_sessions/live_sessions_test_support.h"
#include "testing/child_test_process.h"
#include "testing/common/screen_fixture.h"
#include "testing/wait_for_task.h"

using namespace std::chrono_literals;
using Time = LiveSessionNotificationTime;

namespace {

const QDateTime kRemindersNow(QDate(2025, 6, 2), QTime(9, 0), Qt::UTC);

class LiveSessionRemindersTest : public LiveSessionsBackendTest {
 protected:
  void SetUp() override {
    LiveSessionsBackendTest::SetUp();
    // The expected dates are computed from this same moment, so the clock must be set before a
    // test schedules something.
    clock->setNow(kRemindersNow);
    m_screen = std::make_unique<ScreenFixture>();
  }
  void TearDown() override {
    // The screen goes before the base fixture is torn down, the reverse of SetUp.
    m_screen.reset();
    LiveSessionsBackendTest::TearDown();
  }

  // The coroutines use the scheduler's members. In
  // waitForTask(scheduler().scheduleNotification(...)) the temporary lives to the end of the full
  // expression and so outlasts the task; a task kept for later would outlive it.
  LiveSessionsNotificationScheduler scheduler() const {
    return LiveSessionsNotificationScheduler(m_screen->screen);
  }

  QList<int> pendingIds() const {
    QList<int> ids;
    for (const PendingNotificationRequest& request : centre->pending) ids << request.id;
    return ids;
  }

  std::unique_ptr<ScreenFixture> m_screen;
};

// The start is 12:00, so the day-before moment was 21 hours ago and is dropped, while 11:00 and
// 11:59 are still ahead.
TEST_F(LiveSessionRemindersTest, ASessionThreeHoursAheadGetsTheHourAndTheMinuteBefore) {
  const LiveSession session = liveSessionAt("42", kRemindersNow.addSecs(3 * 3600));
  waitForTask(scheduler().scheduleNotification(session));
  ASSERT_EQ(pendingIds(), (QList<int>{LiveSessionsNotificationScheduler::key("42", Time::theHourBefore),
                                      LiveSessionsNotificationScheduler::key("42", Time::oneMinuteBefore)}));
  const PendingNotificationRequest& hour = centre->pending[0];
  EXPECT_EQ(hour.scheduledDate, kRemindersNow.addSecs(2 * 3600));
  EXPECT_EQ(hour.title, "1 hour to go");
  EXPECT_EQ(hour.body, "Session 42 starts at 12:00\u202fPM");
  EXPECT_EQ(hour.details.channel->id, "live_sessions");
  // Compared as text, so the order of the keys and the explicit nulls count.
  EXPECT_EQ(hour.payload, R"({"extra":null,"id":"42","nick":null,"type":"liveSession"})");
  const PendingNotificationRequest& minute = centre->pending[1];
  EXPECT_EQ(minute.scheduledDate, kRemindersNow.addSecs(3 * 3600 - 60));
  EXPECT_EQ(minute.title, "Live now");
  EXPECT_EQ(minute.body, "Session 42");
}

TEST_F(LiveSessionRemindersTest, TheDayBeforeReadsTomorrowAndPastOrTooCloseSessionsGetNone) {
  // The start is still ahead, but even the minute-before moment was 30 seconds ago, so the three
  // are dropped one by one. The past session below ends at the check on its start instead.
  waitForTask(scheduler().scheduleNotification(liveSessionAt("soon", kRemindersNow.addSecs(30))));
  waitForTask(scheduler().scheduleNotification(liveSessionAt("past", kRemindersNow.addSecs(-30))));
  EXPECT_TRUE(centre->pending.isEmpty());
  waitForTask(scheduler().scheduleNotification(liveSessionAt("week", kRemindersNow.addDays(7))));
  ASSERT_EQ(centre->pending.size(), 3);
  EXPECT_EQ(centre->pending[0].title, "Tomorrow’s live session");
  EXPECT_EQ(centre->pending[0].body, "Session week at 9:00\u202fAM");
  // Seven days ahead less one day: 8 June at 9:00.
  EXPECT_EQ(centre->pending[0].scheduledDate, kRemindersNow.addDays(6));
}

TEST_F(LiveSessionRemindersTest, UnregisterRightAfterRegisterLeavesNothingPending) {
  // Three days ahead, so that all three reminders are really pending before the cancel.
  const LiveSession session = liveSessionAt("7", kRemindersNow.addDays(3));
  LiveSessionsNotificationScheduler reminders = scheduler();
  waitForTask(reminders.scheduleNotification(session));
  waitForTask(reminders.cancelNotifications(session));
  EXPECT_TRUE(centre->pending.isEmpty());
  EXPECT_EQ(centre->cancelled.size(), 3);
}

TEST_F(LiveSessionRemindersTest, ARebuildSchedulesRegisteredSessionsAtTheirLatestDates) {
  serve({liveSessionAt("moved", kRemindersNow.addDays(2)), liveSessionAt("other", kRemindersNow.addDays(2))});
  waitForTask(getIt<RegisterToSessionUseCase>()->execute("moved"));
  // Registered but not in the served list, while "other" is in the list but not registered;
  // neither may get reminders.
  waitForTask(getIt<RegisterToSessionUseCase>()->execute("gone"));
  waitForTask(scheduler().scheduleNotifications());
  ASSERT_EQ(centre->pending.size(), 3) << "only the registered session the list still holds";
  EXPECT_EQ(centre->pending[0].scheduledDate, kRemindersNow.addDays(1));

  serve({liveSessionAt("moved", kRemindersNow.addDays(4))});
  // Loads the moved date before the second rebuild, which would otherwise have the earlier list to
  // work from.
  waitForTask(getIt<LiveSessionsRepository>()->updateLiveSessions());
  // Empties the record, so the three requests counted next come from the second rebuild alone.
  centre->pending.clear();
  waitForTask(scheduler().scheduleNotifications());
  ASSERT_EQ(centre->pending.size(), 3);
  EXPECT_EQ(centre->pending[0].scheduledDate, kRemindersNow.addDays(3));
}

// The delay replaces the distance to the start, so the three reminders share one moment and differ
// in id and text.
TEST_F(LiveSessionRemindersTest, AnOverriddenDelayPutsAllThreeThatLongFromNow) {
  waitForTask(scheduler().scheduleNotification(liveSessionAt("1", kRemindersNow.addDays(2)), 200ms));
  ASSERT_EQ(centre->pending.size(), 3);
  for (const PendingNotificationRequest& request : centre->pending) {
    EXPECT_EQ(request.scheduledDate, kRemindersNow.addMSecs(200));
  }
}

// Fixed numbers pin the hash, the "session" prefix and the names of the times: a change to one of
// them would give new ids and fail here.
TEST(LiveSessionReminderKey, IsFnv1aOfTheIdentityInThirtyOneBits) {
  EXPECT_EQ(LiveSessionsNotificationScheduler::key("42", Time::theDayBefore), 746695156);
  EXPECT_EQ(LiveSessionsNotificationScheduler::key("42", Time::theHourBefore), 783133362);
  EXPECT_EQ(LiveSessionsNotificationScheduler::key("42", Time::oneMinuteBefore), 873478915);
}

TEST(LiveSessionReminderKeyChild, PrintsTheKeysOfItsProcess) {
  // In an ordinary run the variable is not set and this test skips itself; the test below sets it
  // for the child.
  if (qEnvironmentVariableIsEmpty("VELMORA_PRINT_REMINDER_KEYS")) {
    GTEST_SKIP() << "runs only as the child of the other-process test";
  }
  // The "ü" takes two bytes in UTF-8, so the encoding is tested as well. The closing " end" tells
  // the parent that both numbers have been written, and std::endl flushes them out.
  std::cout << "keys " << LiveSessionsNotificationScheduler::key("ü-9", Time::theDayBefore) << " "
            << LiveSessionsNotificationScheduler::key("ü-9", Time::oneMinuteBefore) << " end"
            << std::endl;
}

// Comparing two calls within one process would not reveal a hash seeded per process, hence the
// child.
TEST(LiveSessionReminderKey, IsTheSameInAnotherProcess) {
  ChildTestProcess child("LiveSessionReminderKeyChild.*",
                         "VELMORA_PRINT_REMINDER_KEYS", "1");
  ASSERT_TRUE(child.startAndWaitFor(" end"));
  const QString expected = QString("keys %1 %2 end")
                               .arg(LiveSessionsNotificationScheduler::key("ü-9", Time::theDayBefore))
                               .arg(LiveSessionsNotificationScheduler::key("ü-9", Time::oneMinuteBefore));
  EXPECT_TRUE(QString::fromUtf8(child.output()).contains(expected)) << child.output().toStdString();
}

}  // namespace

namespace {

TEST_F(LiveSessionRemindersTest, OfflineWithoutACopyTheRebuildsTurnEndsQuietly) {
  // The request for the list is dropped and there is no saved copy to fall back on, so the rebuild
  // has no sessions to schedule.
  backend.dropNext("liveSessions/selected");
  const std::vector<NotificationKind> kinds = liveSessionsRegistration().notificationKinds;
  ASSERT_EQ(kinds.size(), 1u);
  // Goes through the feature's registered notification kind rather than the scheduler, because
  // that is the call that must not let the failure out.
  EXPECT_NO_THROW(waitForTask(kinds.front().schedule(m_screen->screen)))
      << "the kinds after it in the rebuild still get their turn";
  EXPECT_TRUE(centre->pending.isEmpty());
}

}  // namespace
