/*
 * Builds account values and derives changed ones by copying the whole object and replacing the
 * fields concerned, so a holder of the earlier value sees no change.
 */
#include "quitter/usecase/credentials/api/credentials.h"

Credentials::Credentials(qint64 userId, std::optional<QString> nick, bool isPasswordKnown,
                         std::optional<QString> avatar, std::optional<QString> email,
                         std::optional<QString> accessToken, std::optional<QString> refreshToken)
    : m_userId(userId),
      m_nick(std::move(nick)),
      m_isPasswordKnown(isPasswordKnown),
      m_avatar(std::move(avatar)),
      m_email(std::move(email)),
      m_accessToken(std::move(accessToken)),
      m_refreshToken(std::move(refreshToken)) {}

Credentials Credentials::updateTokens(std::optional<QString> accessToken,
                                      std::optional<QString> refreshToken) const {
  // Both tokens are replaced together: passing none for one clears it in the copy and does not
  // keep the former token.
  Credentials copy = *this;
  copy.m_accessToken = std::move(accessToken);
  copy.m_refreshToken = std::move(refreshToken);
  return copy;
}

Credentials Credentials::updateNick(std::optional<QString> nick) const {
  Credentials copy = *this;
  copy.m_nick = std::move(nick);
  return copy;
}
