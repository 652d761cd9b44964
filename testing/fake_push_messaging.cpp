#include "testing/fake_push_messaging.h"

#include <stdexcept>

QCoro::Task<std::optional<QString>> FakePushMessaging::getToken() {
  ++tokenRequests;
  if (failuresBeforeToken > 0) {
    --failuresBeforeToken;
    throw std::runtime_error("the push service is unreachable");
  }
  co_return std::optional<QString>(token);
}
