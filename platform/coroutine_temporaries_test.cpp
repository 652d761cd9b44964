// How to write co_await so that g++ 12 keeps object lifetimes right (see CONTRIBUTING.md).
#include <gtest/gtest.h>

#include <QCoro/QCoroTask>
#include <QCoro/QCoroTimer>
#include <chrono>
#include <coroutine>
#include <memory>

#include "platform/detached_task.h"
#include "testing/wait_for_task.h"

namespace {

struct Lifetimes {
  int constructed = 0;
  int destroyed = 0;
  bool aliveWhenAwaited = false;
};
Lifetimes g_lifetimes;

struct Counted {
  Counted() { ++g_lifetimes.constructed; }
  Counted(const Counted&) { ++g_lifetimes.constructed; }
  ~Counted() {
    ++g_lifetimes.destroyed;
    m_alive = false;
  }
  // Suspends, then tells whether its object is still there when it resumes.
  QCoro::Task<> checkAliveAfterSuspending() const {
    co_await QCoro::sleepFor(std::chrono::milliseconds(0));
    g_lifetimes.aliveWhenAwaited = m_alive;
  }
  bool m_alive = true;
};

// An awaiter that completes at once and owns an object with a destructor.
struct ReadyAwaiter {
  Counted counted;
  bool await_ready() const noexcept { return true; }
  void await_suspend(std::coroutine_handle<>) const noexcept {}
  int await_resume() const noexcept { return 1; }
};

class CoroutineTemporariesTest : public ::testing::Test {
 protected:
  void SetUp() override { g_lifetimes = {}; }
};

// Written `co_await ReadyAwaiter{}`, g++ 12.2 destroys the awaiter's member once more than it
// constructs it. A named awaiter is destroyed once.
TEST_F(CoroutineTemporariesTest, ANamedAwaiterIsDestroyedOnce) {
  waitForTask([]() -> QCoro::Task<> {
    ReadyAwaiter awaiter;
    const int value = co_await awaiter;
    EXPECT_EQ(value, 1);
  }());
  EXPECT_GE(g_lifetimes.constructed, 1);
  EXPECT_EQ(g_lifetimes.destroyed, g_lifetimes.constructed);
}

// A temporary object whose coroutine is awaited lives until the await completes and is destroyed
// once: naming such objects is not needed.
TEST_F(CoroutineTemporariesTest, ATemporaryWhoseCoroutineIsAwaitedOutlivesTheAwait) {
  waitForTask([]() -> QCoro::Task<> { co_await Counted().checkAliveAfterSuspending(); }());
  EXPECT_TRUE(g_lifetimes.aliveWhenAwaited);
  EXPECT_EQ(g_lifetimes.constructed, 1);
  EXPECT_EQ(g_lifetimes.destroyed, 1);
}

// A detached coroutine of an object only the caller held: the object outlives the task when the
// owner is handed over, and is gone by the time the task ends otherwise (what crashed before).
TEST_F(CoroutineTemporariesTest, ADetachedTaskKeepsTheObjectItWasHandedAlive) {
  auto counted = std::make_shared<Counted>();
  QCoro::Task<> task = counted->checkAliveAfterSuspending();
  runDetached(std::move(counted), std::move(task), "checking");
  EXPECT_EQ(g_lifetimes.destroyed, 0) << "held while suspended";
  waitForTask(QCoro::sleepFor(std::chrono::milliseconds(5)));
  EXPECT_TRUE(g_lifetimes.aliveWhenAwaited);
  EXPECT_EQ(g_lifetimes.destroyed, 1) << "released once the task ended";
}

}  // namespace
