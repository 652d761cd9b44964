#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

#include "common/infrastructure/http/velmora_api_client.h"
#include "platform/analytics.h"
#include "platform/preference_store.h"
#include "platform/service_registry.h"
#include "quitter/usecase/community/api/community_screens.h"
#include "quitter/usecase/credentials/api/credentials_database.h"
#include "testing/common/backend_test.h"
#include "testing/fake_accounts.h"
#include "testing/fake_analytics.h"
#include "testing/in_memory_secure_store.h"
#include "testing/profiles/fake_profiles.h"
#include "testing/profiles/held_public_users_profile_cache.h"
#include "testing/profiles/recording_community_screens.h"
#include "testing/virtual_clock.h"
#include "testing/wait_for_task.h"

// For the profiles and buddies: a FakeBackend with accounts, community and profiles, the
// account's session store answering for the session as in the app, preferences, a virtual clock
// (also the scheduler), the profile cache held, the community's screens and the analytics
// recorded.
class ProfilesBackendTest : public BackendTest {
 protected:
  void SetUp() override {
    // Instead of the in-memory session the base fixture registers.
    qputenv("VELMORA_API_BASE", backend.baseAddress().toUtf8());
    auto& registry = ServiceRegistry::instance();
    registry.registerSingleton<PreferenceStore>(preferences);
    registry.registerSingleton<TimeProvider>(clock);
    registry.registerSingleton<Scheduler>(clock);
    registry.registerSingleton<VelmoraApiClient>(std::make_shared<VelmoraApiClient>(settings()));
    credentials =
        std::make_shared<CredentialsDatabase>(preferences, std::make_shared<InMemorySecureStore>());
    registry.registerSingleton<CredentialsDatabase>(credentials);
    registry.registerAlias<SessionProvider, CredentialsDatabase>();
    registry.registerSingleton<PublicUsersProfileCache>(profiles);
    registry.registerSingleton<CommunityScreens>(screens);
    registry.registerSingleton<Analytics>(analytics);
  }

  void TearDown() override {
    // The last writes reach the file before its folder goes.
    waitForTask(preferences->setBool("drained", true));
    BackendTest::TearDown();
  }

  // The new account's id (an account's place moves as accounts are added); no nick when empty.
  qint64 addAccount(const QString& nick) {
    FakeAccounts::Account account;
    if (!nick.isEmpty()) account.nick = nick;
    return accounts.addAccount(account).id;
  }

  // A session of the account, current here.
  void signInAs(qint64 id) {
    const FakeAccounts::Account& account = *accounts.account(id);
    const FakeBackend::Session created = backend.addSession();
    backend.sessionByAccessToken(created.accessToken)->userId = account.id;
    waitForTask(credentials->saveCredentials(Credentials(account.id, account.nick, true,
                                                         account.avatar, std::nullopt,
                                                         created.accessToken,
                                                         created.refreshToken)));
  }

  QTemporaryDir dir;
  std::shared_ptr<PreferenceStore> preferences =
      std::make_shared<PreferenceStore>(dir.filePath("preferences.sqlite"));
  std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
  std::shared_ptr<CredentialsDatabase> credentials;
  std::shared_ptr<HeldPublicUsersProfileCache> profiles =
      std::make_shared<HeldPublicUsersProfileCache>();
  std::shared_ptr<RecordingCommunityScreens> screens =
      std::make_shared<RecordingCommunityScreens>();
  std::shared_ptr<FakeAnalytics> analytics = std::make_shared<FakeAnalytics>();
  FakeAccounts accounts{backend, std::nullopt};
  FakeCommunity community{backend, accounts};
  FakeProfiles profilesBackend{backend, accounts, community};
};
