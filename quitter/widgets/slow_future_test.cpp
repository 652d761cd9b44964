#include "quitter/widgets/slow_future.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/service_registry.h"
#include "testing/virtual_clock.h"

namespace {

using namespace std::chrono_literals;

class SlowFutureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ServiceRegistry::instance().registerSingleton<Scheduler>(m_clock);
  }

  QCoro::Task<int> valueAfter(std::chrono::milliseconds delay, int value) {
    if (delay > 0ms) co_await m_clock->sleepFor(delay);
    co_return value;
  }

  QCoro::Task<int> failureAfter(std::chrono::milliseconds delay) {
    co_await m_clock->sleepFor(delay);
    throw std::runtime_error("refused");
  }

  std::shared_ptr<VirtualClock> m_clock = std::make_shared<VirtualClock>();
};

TEST_F(SlowFutureTest, DeliversNoEarlierThanOneSecondAfterTheCall) {
  const struct {
    std::chrono::milliseconds work;
    std::chrono::milliseconds deliveredAt;
  } cases[] = {{0ms, 1000ms}, {400ms, 1000ms}, {3000ms, 3000ms}};
  for (const auto& c : cases) {
    std::optional<int> result;
    auto body = [&]() -> QCoro::Task<> { result = co_await slowFuture(valueAfter(c.work, 7)); };
    auto running = body();
    m_clock->advance(c.deliveredAt - 1ms);
    EXPECT_FALSE(result) << c.work.count();
    m_clock->advance(1ms);
    EXPECT_EQ(result, 7) << c.work.count();
  }
}

TEST_F(SlowFutureTest, AFailureIsRaisedOnlyAfterTheSecond) {
  bool failed = false;
  auto body = [&]() -> QCoro::Task<> {
    try {
      co_await slowFuture(failureAfter(200ms));
    } catch (const std::runtime_error&) {
      failed = true;
    }
  };
  auto running = body();
  m_clock->advance(999ms);
  EXPECT_FALSE(failed);
  m_clock->advance(1ms);
  EXPECT_TRUE(failed);
}

}  // namespace
