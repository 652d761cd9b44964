#include "testing/common/in_memory_session_provider.h"

InMemorySessionProvider::InMemorySessionProvider(QString accessToken, QString refreshToken)
    : m_accessToken(std::move(accessToken)), m_refreshToken(std::move(refreshToken)) {}

QCoro::Task<> InMemorySessionProvider::saveTokensPair(QString accessToken, QString refreshToken) {
  savedPairs.append({accessToken, refreshToken});
  setTokens(std::move(accessToken), std::move(refreshToken));
  co_return;
}

QCoro::Task<> InMemorySessionProvider::removeCredentials() {
  ++removeCount;
  setTokens(std::nullopt, std::nullopt);
  co_return;
}

void InMemorySessionProvider::setTokens(std::optional<QString> accessToken,
                                        std::optional<QString> refreshToken) {
  m_accessToken = std::move(accessToken);
  m_refreshToken = std::move(refreshToken);
}
