#include "common/infrastructure/http/http_exchange.h"

#include <gtest/gtest.h>

#include <QTest>
#include <memory>

#include "common/infrastructure/http/transport_exception.h"

namespace {

struct ExchangeOutcome {
  bool ended = false;
  bool failed = false;
};

// Follows the exchange without blocking on it; the outcome outlives the test when it never ends.
std::shared_ptr<ExchangeOutcome> followExchange(QCoro::Task<HttpResponse> task) {
  auto outcome = std::make_shared<ExchangeOutcome>();
  [](QCoro::Task<HttpResponse> exchange, std::shared_ptr<ExchangeOutcome> into) -> QCoro::Task<> {
    try {
      co_await std::move(exchange);
    } catch (const TransportException&) {
      into->failed = true;
    }
    into->ended = true;
  }(std::move(task), outcome);
  return outcome;
}

// No route to the address: the connection fails inside connectToHost itself, as it does for
// any host once the network is gone and the name is already looked up. Without limits, an
// exchange that missed that failure would wait for ever.
TEST(HttpExchangeTest, AConnectionThatFailsAtOnceEndsTheExchangeAtOnce) {
  for (const char* address : {"http://255.255.255.255:9/x", "https://255.255.255.255:9/x"}) {
    const auto outcome = followExchange(HttpExchange::run({"GET", QUrl(address), {}, {}}, {}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return outcome->ended; }, 2000)) << address;
    EXPECT_TRUE(outcome->failed) << address;
  }
}

}  // namespace
