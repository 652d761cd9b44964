#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// The signed-in account: who the user is and the pair of tokens that reaches the back end.
// Immutable; the two update operations return a copy with every other field kept.
class Credentials {
 public:
  Credentials(qint64 userId, std::optional<QString> nick, bool isPasswordKnown,
              std::optional<QString> avatar, std::optional<QString> email,
              std::optional<QString> accessToken, std::optional<QString> refreshToken);

  qint64 userId() const { return m_userId; }
  const std::optional<QString>& nick() const { return m_nick; }
  // True when the session was opened with a password; deleting the account then asks for it.
  bool isPasswordKnown() const { return m_isPasswordKnown; }
  const std::optional<QString>& avatar() const { return m_avatar; }
  const std::optional<QString>& email() const { return m_email; }
  const std::optional<QString>& accessToken() const { return m_accessToken; }
  const std::optional<QString>& refreshToken() const { return m_refreshToken; }

  Credentials updateTokens(std::optional<QString> accessToken,
                           std::optional<QString> refreshToken) const;
  Credentials updateNick(std::optional<QString> nick) const;

  bool operator==(const Credentials& other) const = default;

 private:
  qint64 m_userId;
  std::optional<QString> m_nick;
  bool m_isPasswordKnown;
  std::optional<QString> m_avatar;
  std::optional<QString> m_email;
  std::optional<QString> m_accessToken;
  std::optional<QString> m_refreshToken;
};
