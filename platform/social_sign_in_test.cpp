#include "platform/social_sign_in.h"

#include <gtest/gtest.h>

#include "platform/social_sign_ins.h"
#include "testing/wait_for_task.h"

namespace {

using Provider = SocialSignIn::Provider;

TEST(SocialSignInTest, AnswersOnlyWithTheConfiguredIdentity) {
  const SocialSignIn configured(Provider::google, SocialSignIn::Identity{"gid", {}, {}});
  EXPECT_TRUE(configured.isAvailable());
  EXPECT_EQ(waitForTask(configured.signIn()).token, "gid");

  const SocialSignIn unconfigured(Provider::google, std::nullopt);
  EXPECT_FALSE(unconfigured.isAvailable());
  EXPECT_THROW(waitForTask(unconfigured.signIn()), SocialSignInUnavailable);
}

TEST(SocialSignInTest, TheEnvironmentConfiguresEachProviderOnItsOwn) {
  qputenv("VELMORA_APPLE_IDENTITY_TOKEN", "apple-jwt");
  qputenv("VELMORA_APPLE_GIVEN_NAME", "Lee");
  qputenv("VELMORA_FACEBOOK_IDENTITY_TOKEN", "");
  const SocialSignIns signIns = SocialSignIns::fromEnvironment();
  const SocialSignIn& apple = signIns.of(Provider::apple);
  const SocialSignIn& google = signIns.of(Provider::google);
  const SocialSignIn& facebook = signIns.of(Provider::facebook);
  qunsetenv("VELMORA_APPLE_IDENTITY_TOKEN");
  qunsetenv("VELMORA_APPLE_GIVEN_NAME");
  qunsetenv("VELMORA_FACEBOOK_IDENTITY_TOKEN");

  const SocialSignIn::Identity identity = waitForTask(apple.signIn());
  EXPECT_EQ(identity.token, "apple-jwt");
  EXPECT_EQ(identity.givenName, QString("Lee"));
  EXPECT_EQ(identity.familyName, std::nullopt);
  EXPECT_EQ(apple.provider(), Provider::apple);
  EXPECT_EQ(google.provider(), Provider::google);
  EXPECT_FALSE(google.isAvailable());
  EXPECT_FALSE(facebook.isAvailable());
}

}  // namespace
