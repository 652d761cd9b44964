#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <memory>

#include "common/infrastructure/http/velmora_api_client.h"
#include "common/infrastructure/locale/app_locale.h"
#include "common/theme/app_ui_preferences_provider.h"
#include "platform/device_locale.h"
#include "platform/preference_store.h"
#include "platform/service_registry.h"
#include "quitter/usecase/community/api/community_streams.h"
#include "quitter/usecase/community/api/muted_users_database.h"
#include "quitter/usecase/moderation/setup_moderation.h"
#include "testing/common/backend_test.h"
#include "testing/community_chat/fake_community.h"
#include "testing/fake_accounts.h"
#include "testing/moderation/fake_moderation.h"
#include "testing/wait_for_task.h"

// The muted list in memory, counting what it was told.
class MutedUsersForTests : public MutedUsersDatabase {
 public:
  QStringList mutedUsers() override { return muted; }
  QCoro::Task<> add(QString nick) override {
    ++adds;
    if (!muted.contains(nick)) muted << nick;
    co_return;
  }
  QCoro::Task<> remove(QString nick) override {
    ++removes;
    muted.removeOne(nick);
    co_return;
  }
  QStringList muted;
  int adds = 0;
  int removes = 0;
};

// A community with moderation on a FakeBackend, and the moderation's services in the registry
// over a preference store of the test's own, acting as one signed-in member at a time.
class ModerationTest : public BackendTest {
 protected:
  void SetUp() override {
    BackendTest::SetUp();
    preferences = std::make_shared<PreferenceStore>(home.path() + "/p.sqlite");
    auto& registry = ServiceRegistry::instance();
    registry.registerSingleton<PreferenceStore>(preferences);
    registry.registerSingleton<VelmoraApiClient>(std::make_shared<VelmoraApiClient>(settings()));
    registry.registerSingleton<MutedUsersDatabase>(muted);
    registry.registerSingleton<CommunityStreams>(streams);
    // No language chosen in the app: the device's, Brazilian Portuguese.
    registry.registerSingleton<AppLocale>(std::make_shared<AppLocale>(
        std::make_shared<AppUiPreferencesProvider>(preferences),
        std::make_shared<DeviceLocale>(QStringLiteral("pt_BR"))));
    setupModeration();
  }
  void TearDown() override {
    // The preference writes nobody waits for end before the folder goes.
    QThreadPool::globalInstance()->waitForDone();
    waitForTask(preferences->setBool("drained", true));
    BackendTest::TearDown();
  }

  // A copy: the accounts' list moves its records as it grows.
  FakeAccounts::Account addMember(const QString& nick, bool moderator = false) {
    FakeAccounts::Account account;
    account.nick = nick;
    account.email = nick + "@example.com";
    account.moderator = moderator;
    return accounts.addAccount(account);
  }
  // The app acts as this member from now on.
  void actAs(const FakeAccounts::Account& account) {
    const FakeBackend::Session created = backend.addSession();
    backend.sessionByAccessToken(created.accessToken)->userId = account.id;
    session->setTokens(created.accessToken, created.refreshToken);
  }

  QTemporaryDir home;
  std::shared_ptr<PreferenceStore> preferences;
  std::shared_ptr<MutedUsersForTests> muted = std::make_shared<MutedUsersForTests>();
  std::shared_ptr<CommunityStreams> streams = std::make_shared<CommunityStreams>();
  FakeAccounts accounts{backend, std::nullopt};
  FakeCommunity community{backend, accounts};
  FakeModeration moderation{backend, accounts, community};
};
