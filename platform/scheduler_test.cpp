#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QStringList>

#include "testing/virtual_clock.h"

namespace {

TEST(VirtualSchedulerTest, RunsDueWorkInTimeOrderAndSkipsCancelledWork) {
  VirtualClock clock;
  const QDateTime start = clock.now();
  QStringList ran;
  clock.schedule(std::chrono::seconds(5), [&] { ran << "5s"; });
  const auto cancelled = clock.schedule(std::chrono::seconds(2), [&] { ran << "cancelled"; });
  clock.schedule(std::chrono::seconds(1), [&] { ran << "1s"; });
  clock.cancel(cancelled);

  clock.advance(std::chrono::seconds(3));
  EXPECT_EQ(ran, QStringList{"1s"});
  EXPECT_EQ(clock.now(), start.addSecs(3));
  clock.advance(std::chrono::seconds(2));
  EXPECT_EQ(ran, (QStringList{"1s", "5s"}));
  EXPECT_EQ(clock.pendingCount(), 0);
}

TEST(SchedulerTest, WorkCancelledWhileDueDoesNotRun) {
  Scheduler scheduler;
  QStringList ran;
  Scheduler::Id second = 0;
  // Both are due in the same turn of the loop; the first cancels the second.
  scheduler.schedule(std::chrono::milliseconds(0), [&] {
    ran << "first";
    scheduler.cancel(second);
  });
  second = scheduler.schedule(std::chrono::milliseconds(0), [&] { ran << "second"; });
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(ran, QStringList{"first"});
}

TEST(VirtualSchedulerTest, SleepForResumesWhenVirtualTimePasses) {
  VirtualClock clock;
  bool woke = false;
  auto task = [&]() -> QCoro::Task<> {
    co_await clock.sleepFor(std::chrono::seconds(1));
    woke = true;
  }();
  clock.advance(std::chrono::milliseconds(999));
  EXPECT_FALSE(woke);
  clock.advance(std::chrono::milliseconds(1));
  EXPECT_TRUE(woke);
}

}  // namespace
