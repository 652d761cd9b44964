#pragma once

#include <QWidget>
#include <optional>

#include "quitter/usecase/credentials/api/credentials.h"

// The signed-in account's stored record for developers: whether the password is known, the
// nick, whether each token is stored (never a token's characters), the e-mail and the avatar.
// Empty without a signed-in account.
class DebugCredentialsScreen : public QWidget {
  Q_OBJECT
 public:
  // `credentials`: the signed-in account's, none when nobody is signed in.
  explicit DebugCredentialsScreen(const std::optional<Credentials>& credentials,
                                  QWidget* parent = nullptr);

 private:
  static QWidget* record(const Credentials& credentials);
};
