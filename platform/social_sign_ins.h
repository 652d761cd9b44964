#pragma once

#include "platform/social_sign_in.h"

// The sign-in providers of this run, each configured once from its setting at start-up and kept in
// the service registry.
class SocialSignIns {
 public:
  SocialSignIns(SocialSignIn apple, SocialSignIn google, SocialSignIn facebook);
  static SocialSignIns fromEnvironment();

  const SocialSignIn& of(SocialSignIn::Provider provider) const;

 private:
  SocialSignIn m_apple;
  SocialSignIn m_google;
  SocialSignIn m_facebook;
};
