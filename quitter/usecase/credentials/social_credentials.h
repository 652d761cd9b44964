#pragma once

#include <QMetaType>
#include <QString>
#include <optional>
#include <variant>

// What a provider screen hands to the social sign-up when the provider's account has no account
// here yet: the provider's token (and from Apple the names it gave).
struct GoogleCredentials {
  QString idToken;
};

struct AppleCredentials {
  QString jwt;
  std::optional<QString> givenName;
  std::optional<QString> familyName;
};

struct FacebookCredentials {
  QString token;
};

using SocialCredentials = std::variant<GoogleCredentials, AppleCredentials, FacebookCredentials>;

Q_DECLARE_METATYPE(SocialCredentials)
