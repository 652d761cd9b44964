#include "platform/async_mutex.h"

#include <gtest/gtest.h>

#include "testing/wait_for_task.h"

#include <QCoreApplication>
#include <QStringList>

#include "testing/virtual_clock.h"

namespace {

QCoro::Task<> worker(AsyncMutex& mutex, VirtualClock& clock, QStringList& log, QString name) {
  co_await mutex.lock();
  log << name + " in";
  co_await clock.sleepFor(std::chrono::milliseconds(10));
  log << name + " out";
  mutex.unlock();
}

TEST(AsyncMutexTest, WaitersRunOneAtATimeInArrivalOrder) {
  AsyncMutex mutex;
  VirtualClock clock;
  QStringList log;
  auto a = worker(mutex, clock, log, "a");
  auto b = worker(mutex, clock, log, "b");
  auto c = worker(mutex, clock, log, "c");
  for (int i = 0; i < 10 && log.size() < 6; ++i) {
    clock.advance(std::chrono::milliseconds(10));
    QCoreApplication::processEvents();
  }
  EXPECT_EQ(log, (QStringList{"a in", "a out", "b in", "b out", "c in", "c out"}));
  EXPECT_FALSE(mutex.isLocked());
}

TEST(AsyncMutexTest, GuardReleasesTheLockWhenItLeavesScope) {
  AsyncMutex mutex;
  waitForTask([&]() -> QCoro::Task<> {
    auto guard = co_await mutex.scoped();
    EXPECT_TRUE(mutex.isLocked());
  }());
  EXPECT_FALSE(mutex.isLocked());
}

}  // namespace
