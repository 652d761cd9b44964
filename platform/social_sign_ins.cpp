#include "platform/social_sign_ins.h"

SocialSignIns::SocialSignIns(SocialSignIn apple, SocialSignIn google, SocialSignIn facebook)
    : m_apple(std::move(apple)), m_google(std::move(google)), m_facebook(std::move(facebook)) {}

SocialSignIns SocialSignIns::fromEnvironment() {
  using Provider = SocialSignIn::Provider;
  return SocialSignIns(SocialSignIn::fromEnvironment(Provider::apple),
                       SocialSignIn::fromEnvironment(Provider::google),
                       SocialSignIn::fromEnvironment(Provider::facebook));
}

const SocialSignIn& SocialSignIns::of(SocialSignIn::Provider provider) const {
  switch (provider) {
    case SocialSignIn::Provider::apple:
      return m_apple;
    case SocialSignIn::Provider::google:
      return m_google;
    case SocialSignIn::Provider::facebook:
      return m_facebook;
  }
  return m_google;
}
