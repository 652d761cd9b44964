#include "platform/social_sign_in.h"

namespace {

std::optional<QString> environmentText(const char* name) {
  const QString value = qEnvironmentVariable(name);
  if (value.isEmpty()) return std::nullopt;
  return value;
}

const char* tokenVariable(SocialSignIn::Provider provider) {
  switch (provider) {
    case SocialSignIn::Provider::apple:
      return "VELMORA_APPLE_IDENTITY_TOKEN";
    case SocialSignIn::Provider::google:
      return "VELMORA_GOOGLE_IDENTITY_TOKEN";
    case SocialSignIn::Provider::facebook:
      return "VELMORA_FACEBOOK_IDENTITY_TOKEN";
  }
  return "";
}

}  // namespace

SocialSignIn::SocialSignIn(Provider provider, std::optional<Identity> configured)
    : m_provider(provider), m_configured(std::move(configured)) {}

SocialSignIn SocialSignIn::fromEnvironment(Provider provider) {
  const std::optional<QString> token = environmentText(tokenVariable(provider));
  if (!token) return SocialSignIn(provider, std::nullopt);
  Identity identity{*token, std::nullopt, std::nullopt};
  if (provider == Provider::apple) {
    identity.givenName = environmentText("VELMORA_APPLE_GIVEN_NAME");
    identity.familyName = environmentText("VELMORA_APPLE_FAMILY_NAME");
  }
  return SocialSignIn(provider, std::move(identity));
}

QCoro::Task<SocialSignIn::Identity> SocialSignIn::signIn() const {
  if (!m_configured) throw SocialSignInUnavailable();
  co_return Identity(*m_configured);
}
