#pragma once

#include "common/infrastructure/http/session_provider.h"

// The session until the credentials store arrives: nobody is signed in.
class SignedOutSession : public SessionProvider {
 public:
  std::optional<QString> accessToken() const override { return std::nullopt; }
  std::optional<QString> refreshToken() const override { return std::nullopt; }
  QCoro::Task<> saveTokensPair(QString, QString) override { co_return; }
  QCoro::Task<> removeCredentials() override { co_return; }
};
