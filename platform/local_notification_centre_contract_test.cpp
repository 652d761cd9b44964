/*
 * Runs each test against both the fake and the Linux centre, through the LocalNotificationCentre
 * interface, so that a difference between them shows up as a failure. The fixture builds a centre
 * for the test's parameter and gives it a virtual clock, which makes "future" and "past"
 * independent of the real time. Scheduling, pending requests, cancelling and launch details are
 * covered.
 */
#include <gtest/gtest.h>

#include <QTimeZone>

#include "platform/app_paths.h"
#include "platform/linux_local_notification_centre.h"
#include "testing/fake_local_notification_centre.h"
#include "testing/virtual_clock.h"
#include "testing/wait_for_task.h"

// The fake that other libraries' tests use keeps the promises of the real centre.
namespace {

// The clock's starting moment; schedule() counts its minutes from here, so 5 means 8:05 UTC.
const QDateTime kContractStart(QDate(2025, 6, 1), QTime(8, 0), Qt::UTC);

const NotificationAppLaunchDetails kContractLaunch{true, R"({"type":"mention"})"};

std::unique_ptr<LocalNotificationCentre> makeContractCentre(bool fake,
                                                            std::shared_ptr<VirtualClock> clock) {
  if (fake) {
    auto centre = std::make_unique<FakeLocalNotificationCentre>();
    centre->clock = clock;
    centre->launchDetails = kContractLaunch;
    return centre;
  }
  // A QDBusConnection made from a name alone only looks up an existing connection. Nothing here
  // connects under this name, so the centre gets a disconnected one.
  return std::make_unique<LinuxLocalNotificationCentre>(LinuxLocalNotificationCentre::Setup{
      AppPaths::home() + "/contract.sqlite", QDBusConnection("velmora-no-bus"), kContractLaunch,
      clock, clock});
}

class LocalNotificationCentreContractTest : public ::testing::TestWithParam<bool> {
 protected:
  QList<int> pendingIds() {
    QList<int> ids;
    for (const auto& request : waitForTask(m_centre->pendingNotificationRequests())) {
      ids.append(request.id);
    }
    return ids;
  }
  void schedule(int id, int minutes) {
    waitForTask(m_centre->zonedSchedule(id, "T", "B", kContractStart.addSecs(60 * minutes), {},
                                        std::nullopt));
  }

  // Must be declared before m_centre, whose initializer passes it on.
  std::shared_ptr<VirtualClock> m_clock = std::make_shared<VirtualClock>(kContractStart);
  std::unique_ptr<LocalNotificationCentre> m_centre = makeContractCentre(GetParam(), m_clock);
};

TEST_P(LocalNotificationCentreContractTest, PendingRequestsKeepTheirOrderAndWhatWasScheduled) {
  const QDateTime nine(QDate(2025, 6, 2), QTime(9, 0), QTimeZone("Europe/Madrid"));
  NotificationDetails details{NotificationChannel{"health", "Health", "Milestones"}, "Sub",
                              "/x.png"};
  waitForTask(m_centre->zonedSchedule(1, "One", "Body", nine, details, "p"));
  schedule(2, 5);
  schedule(3, 5);
  schedule(2, 9);
  // The order is that of scheduling, with a replaced id moved to the end: 1, 2, 3, then 2 again
  // gives 1, 3, 2. Sorting by time would give 3, 2, 1, as id 1 is due only the next day, and
  // sorting by id 1, 2, 3.
  EXPECT_EQ(pendingIds(), (QList<int>{1, 3, 2}));
  const QList<PendingNotificationRequest> pending =
      waitForTask(m_centre->pendingNotificationRequests());
  ASSERT_EQ(pending.size(), 3);
  EXPECT_EQ(pending.first(), (PendingNotificationRequest{1, "One", "Body", "p", nine, details}));

  waitForTask(m_centre->cancel(3));
  EXPECT_EQ(pendingIds(), (QList<int>{1, 2}));
  waitForTask(m_centre->cancelAll());
  EXPECT_TRUE(pendingIds().isEmpty());
}

TEST_P(LocalNotificationCentreContractTest, ReadingsLeaveTheCentreAsItWas) {
  schedule(1, 5);
  // The second round fails if the first reading used up the launch details or the pending request.
  for (int reading = 0; reading < 2; ++reading) {
    SCOPED_TRACE(reading);
    EXPECT_EQ(waitForTask(m_centre->getNotificationAppLaunchDetails()), kContractLaunch);
    EXPECT_EQ(pendingIds(), QList<int>{1});
  }
}

TEST_P(LocalNotificationCentreContractTest, APastDateIsRefused) {
  // Zero minutes is exactly the clock's present moment, which already counts as not in the future.
  EXPECT_THROW(schedule(1, 0), std::invalid_argument);
  EXPECT_THROW(schedule(1, -5), std::invalid_argument);
  EXPECT_TRUE(pendingIds().isEmpty());
}

TEST_P(LocalNotificationCentreContractTest, ADatePastYear9999IsLeftOutAndTheNextOnesStillCount) {
  // The year is that of the date's own zone: 23:30 UTC on the last day of 9999 is 8:30 on 1
  // January 10000 in Tokyo. Both dates must be dropped without an exception, and id 2 must still
  // be accepted afterwards.
  for (const QDateTime& far : {QDateTime(QDate(10000, 1, 2), QTime(9, 0), Qt::UTC),
                               QDateTime(QDate(9999, 12, 31), QTime(23, 30), Qt::UTC)
                                   .toTimeZone(QTimeZone("Asia/Tokyo"))}) {
    waitForTask(m_centre->zonedSchedule(1, "Far", "B", far, {}, std::nullopt));
  }
  schedule(2, 5);
  EXPECT_EQ(pendingIds(), (QList<int>{2}));
}

// Bool() supplies false and true; the function turns them into the readable test suffixes "linux"
// and "fake".
INSTANTIATE_TEST_SUITE_P(FakeAndLinux, LocalNotificationCentreContractTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "fake" : "linux"; });

}  // namespace
