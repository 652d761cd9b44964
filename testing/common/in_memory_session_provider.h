#pragma once

#include <QList>
#include <QPair>

#include "common/infrastructure/http/session_provider.h"

// SessionProvider double for tests: the tokens live in memory; saves and sign-outs are counted.
class InMemorySessionProvider : public SessionProvider {
 public:
  InMemorySessionProvider() = default;
  InMemorySessionProvider(QString accessToken, QString refreshToken);

  std::optional<QString> accessToken() const override { return m_accessToken; }
  std::optional<QString> refreshToken() const override { return m_refreshToken; }
  std::optional<QString> userId() const override { return signedInUserId; }
  QCoro::Task<> saveTokensPair(QString accessToken, QString refreshToken) override;
  QCoro::Task<> removeCredentials() override;

  void setTokens(std::optional<QString> accessToken, std::optional<QString> refreshToken);

  // The account's user id while signed in.
  std::optional<QString> signedInUserId;
  QList<QPair<QString, QString>> savedPairs;
  int removeCount = 0;

 private:
  std::optional<QString> m_accessToken;
  std::optional<QString> m_refreshToken;
};
