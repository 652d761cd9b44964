#pragma once

#include "platform/push_messaging.h"

// PushMessaging double: answers the token after a number of failures, and plays messages and
// token refreshes.
class FakePushMessaging : public PushMessaging {
 public:
  QCoro::Task<std::optional<QString>> getToken() override;

  // How many of the next token requests fail before one answers `token`.
  int failuresBeforeToken = 0;
  std::optional<QString> token = QStringLiteral("push-token-1");
  int tokenRequests = 0;
};
