#include "common/infrastructure/http/http_exchange.h"

#include <gtest/gtest.h>

#include <QTest>
#include <memory>

#include "common/infrastructure/http/transport_exception.h"
#include "testing/followed_task.h"

namespace {

// No route to the address: the connection fails inside connectToHost itself, as it does for
// any host once the network is gone and the name is already looked up. Without limits, an
// exchange that missed that failure would wait for ever.
TEST(HttpExchangeTest, AConnectionThatFailsAtOnceEndsTheExchangeAtOnce) {
  for (const char* address : {"http://255.255.255.255:9/x", "https://255.255.255.255:9/x"}) {
    const auto outcome = followTask(HttpExchange::run({"GET", QUrl(address), {}, {}}, {}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return outcome->ended; }, 2000)) << address;
    EXPECT_TRUE(outcome->failedWith<TransportException>()) << address;
  }
}

}  // namespace
