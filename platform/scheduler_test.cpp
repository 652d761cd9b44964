#include <gtest/gtest.h>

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
