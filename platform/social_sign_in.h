#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>
#include <stdexcept>

// A sign-in provider (Apple, Google, Facebook). None of them has a service on the desktop: the
// stand-in answers with the identity configured for it (a developer or test setting) and otherwise
// reports the provider unavailable. Nothing answers as if a real provider had.
class SocialSignIn {
 public:
  enum class Provider { apple, google, facebook };

  // What a provider hands back: its identity token, and from Apple the names when given.
  struct Identity {
    QString token;
    std::optional<QString> givenName;
    std::optional<QString> familyName;
  };

  SocialSignIn(Provider provider, std::optional<Identity> configured);
  // Configured by the environment: VELMORA_APPLE_IDENTITY_TOKEN, VELMORA_GOOGLE_IDENTITY_TOKEN or
  // VELMORA_FACEBOOK_IDENTITY_TOKEN; for Apple also VELMORA_APPLE_GIVEN_NAME and
  // VELMORA_APPLE_FAMILY_NAME. An empty or missing token: unavailable.
  static SocialSignIn fromEnvironment(Provider provider);

  Provider provider() const { return m_provider; }
  bool isAvailable() const { return m_configured.has_value(); }
  // The configured identity; SocialSignInUnavailable without one.
  QCoro::Task<Identity> signIn() const;

 private:
  Provider m_provider;
  std::optional<Identity> m_configured;
};

class SocialSignInUnavailable : public std::runtime_error {
 public:
  SocialSignInUnavailable() : std::runtime_error("this sign-in provider is not available here") {}
};
