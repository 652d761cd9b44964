/*
 * Runs setupCommunity with a preference store on disk and checks what its session hooks and the
 * rules use case then do. The fixture registers the services the setup's builders rely on, and
 * signInAs and signOut change the credentials and run the hooks in the order that a session
 * follows. The registry is shared by the whole process, so TearDown resets it for the next test.
 */
#include "quitter/usecase/community/setup_community.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "common/infrastructure/platform/platform_wrapper.h"
#include "platform/preference_store.h"
#include "platform/service_registry.h"
#include "quitter/usecase/community/accepted_community_rules_database.h"
#include "quitter/usecase/community/chat_mentions_database.h"
#include "quitter/usecase/community/must_accept_community_rules_use_case.h"
#include "quitter/usecase/credentials/api/credentials_database.h"
#include "platform/time_provider.h"
#include "quitter/usecase/community/api/public_users_profile_cache.h"
#include "quitter/usecase/credentials/api/private_profile.h"
#include "quitter/usecase/credentials/api/session_hooks.h"
#include "testing/in_memory_secure_store.h"
#include "testing/wait_for_task.h"

namespace {

class SetupCommunityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The variable is set before PlatformWrapper is made, because the rules are asked only of
    // members on Android.
    qputenv("VELMORA_PLATFORM", "android");
    ServiceRegistry& registry = ServiceRegistry::instance();
    registry.registerSingleton<PreferenceStore>(store);
    registry.registerSingleton<PlatformWrapper>(std::make_shared<PlatformWrapper>());
    registry.registerSingleton<CredentialsDatabase>(credentials);
    setupCommunity();
  }
  void TearDown() override {
    ServiceRegistry::instance().reset();
    qunsetenv("VELMORA_PLATFORM");
  }

  // The credentials are saved before the steps run, so a step already finds the new member signed
  // in.
  void signInAs(qint64 userId, const QString& nick) {
    waitForTask(credentials->saveCredentials(Credentials(userId, nick, true, {}, {}, "a", "r")));
    waitForTask(getIt<SessionHooks>()->runSignIn());
  }
  // The credentials are removed between the two phases, as the phase names promise to the steps.
  void signOut() {
    const auto hooks = getIt<SessionHooks>();
    waitForTask(hooks->runSignOut(SessionHooks::SignOutPhase::beforeSessionRemoved));
    waitForTask(credentials->removeCredentials());
    waitForTask(hooks->runSignOut(SessionHooks::SignOutPhase::afterSessionRemoved));
  }

  // The declaration order matters: the store's file lies in dir and, as members are destroyed in
  // reverse, the store is released before the directory is deleted.
  QTemporaryDir dir;
  std::shared_ptr<PreferenceStore> store =
      std::make_shared<PreferenceStore>(dir.filePath("p.sqlite"));
  std::shared_ptr<CredentialsDatabase> credentials =
      std::make_shared<CredentialsDatabase>(store, std::make_shared<InMemorySecureStore>());
};

TEST_F(SetupCommunityTest, OneAccountsMentionsAndRulesDoNotReachTheNextAccount) {
  signInAs(1, "ana");
  getIt<ChatMentionsDatabase>()->update({ChatMention{7, "bo", {}, {}, "en", {}}});
  const auto rules = getIt<AcceptedCommunityRulesDatabase>();
  waitForTask(rules->accept());
  rules->dismissGate();
  EXPECT_FALSE(getIt<MustAcceptCommunityRulesUseCase>()->launch());

  signOut();
  EXPECT_TRUE(getIt<ChatMentionsDatabase>()->mentions().isEmpty());
  // Sign-out must clear both the stored acceptance and the dismissal. The rules pointer was
  // fetched before sign-out, so the second check also shows that the gate alias reaches the same
  // object.
  EXPECT_FALSE(store->containsKey(AcceptedCommunityRulesDatabase::kKey));
  EXPECT_FALSE(rules->gateDismissed());

  signInAs(2, "bo");
  EXPECT_TRUE(getIt<MustAcceptCommunityRulesUseCase>()->launch()) << "the rules are asked again";
}

TEST_F(SetupCommunityTest, TheSignedInProfileReachesThePublicProfiles) {
  // TimeProvider is registered after setupCommunity, which works because the profile cache is
  // built on the first getIt.
  ServiceRegistry::instance().registerSingleton<TimeProvider>(std::make_shared<TimeProvider>());
  getIt<SessionHooks>()->runSignedInProfile(
      PrivateProfile::fromJsonText(R"({"id":3,"nick":"Ana","avatar":"ana.jpg"})"));
  const std::optional<PublicUserProfile> cached = getIt<PublicUsersProfileCache>()->load("ana");
  ASSERT_TRUE(cached);
  EXPECT_EQ(cached->avatar, QString("ana.jpg"));
}

TEST_F(SetupCommunityTest, ASignInDropsMentionsAPreviousSessionLeft) {
  // No sign-out runs here, so it is the sign-in step that has to empty the mentions.
  getIt<ChatMentionsDatabase>()->update({ChatMention{7, "bo", {}, {}, "en", {}}});
  signInAs(2, "bo");
  EXPECT_TRUE(getIt<ChatMentionsDatabase>()->mentions().isEmpty());
}

TEST_F(SetupCommunityTest, TheRulesAreAskedOnlyOnAndroidOfASignedInMember) {
  EXPECT_FALSE(getIt<MustAcceptCommunityRulesUseCase>()->launch()) << "signed out";
  signInAs(1, "ana");
  EXPECT_TRUE(getIt<MustAcceptCommunityRulesUseCase>()->launch());
  // The member stays signed in, so the platform alone turns the answer from true to false.
  getIt<PlatformWrapper>()->overrideWrappedPlatform(WrappedPlatform::iOS);
  EXPECT_FALSE(getIt<MustAcceptCommunityRulesUseCase>()->launch());
}

}  // namespace
