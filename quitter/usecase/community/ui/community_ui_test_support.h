/*
 * Wires the community feature to an in-process back end and a virtual clock, so that tests can
 * drive real screens without waiting for real timers. SetUp fills the service registry, runs
 * setupCommunity and only then creates the window; TearDown takes it apart in the opposite
 * direction. A test typically adds an account, signs in, opens a screen and then calls settle() or
 * runUntil(). Real time passes in settle(), while virtual time moves in runUntil() or when a test
 * advances the clock itself.
 */
#pragma once

#include <gtest/gtest.h>

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <optional>

#include "common/infrastructure/http/velmora_api_client.h"
#include "common/infrastructure/permissions/notification_permission_database.h"
#include "common/infrastructure/permissions/notification_permission_handler.h"
#include "common/infrastructure/platform/platform_wrapper.h"
#include "common/navigation/app_navigator.h"
#include "platform/preference_store.h"
#include "platform/service_registry.h"
#include "quitter/infrastructure/super_users_database.h"
#include "quitter/push/mention_notification_database.h"
#include "quitter/push/unseen_mentions_database.h"
#include "quitter/push/visible_community_tab.h"
#include "quitter/router/app_screens.h"
#include "quitter/router/screen_names.h"
#include "quitter/usecase/community/api/selected_language_database.h"
#include "quitter/usecase/community/setup_community.h"
#include "quitter/usecase/credentials/api/credentials_database.h"
#include "quitter/usecase/credentials/api/login_needed_prompt.h"
#include "quitter/usecase/credentials/api/session_hooks.h"
#include "testing/common/app_language_test.h"
#include "testing/common/screen_fixture.h"
#include "testing/community_chat/fake_community.h"
#include "testing/fake_notification_permission_center.h"
#include "testing/in_memory_secure_store.h"
#include "testing/virtual_clock.h"
#include "testing/wait_for_task.h"

// The community feature as the app sets it up, in a phone window, on a FakeCommunity and virtual
// time. The screens of other features stand in as empty pages named after their class; the
// sign-in prompt is the test's.
class CommunityUiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The environment is set before any service is made, so that each of them sees the fake back
    // end and the test's platform. TearDown removes both variables again.
    qputenv("VELMORA_API_BASE", backend.baseAddress().toUtf8());
    qputenv("VELMORA_PLATFORM", platform());
    language.emplace();
    ServiceRegistry& registry = ServiceRegistry::instance();
    registry.registerSingleton<PreferenceStore>(preferences);
    // Scheduler and TimeProvider share one clock, so a single advance() moves the timers and the
    // current time together.
    registry.registerSingleton<Scheduler>(clock);
    registry.registerSingleton<TimeProvider>(clock);
    registry.registerSingleton<PlatformWrapper>(std::make_shared<PlatformWrapper>());
    registry.registerSingleton<CredentialsDatabase>(credentials);
    registry.registerAlias<SessionProvider, CredentialsDatabase>();
    // The client is made on first use, not here.
    registry.registerLazySingleton<VelmoraApiClient>(
        [] { return std::make_shared<VelmoraApiClient>(); });
    registry.registerSingleton<UnseenMentionsDatabase>(unseen);
    registry.registerSingleton<MentionNotificationDatabase>(
        std::make_shared<MentionNotificationDatabase>(preferences));
    registry.registerSingleton<VisibleCommunityTab>(visibleTab);
    // Gives fixed nicks special roles; tests sign in as "boss" to act as a privileged member.
    registry.registerSingleton<SuperUsersDatabase>(std::make_shared<SuperUsersDatabase>(
        SuperUsersDatabase::Lists{{"boss"}, {"boss"}, {"god"}, {"staffer"}}));
    // Fetches PlatformWrapper from the registry, so this has to come after its registration above.
    registry.registerSingleton<NotificationPermissionHandler>(
        std::make_shared<NotificationPermissionHandler>(
            permissions, std::make_shared<NotificationPermissionDatabase>(
                             preferences, getIt<PlatformWrapper>(), permissions, clock)));
    // Counts the prompts and answers false each time, so a guest stays signed out whatever the
    // test does.
    registry.registerSingleton<LoginNeededPrompt>(
        std::make_shared<LoginNeededPrompt>([this](QWidget*) -> QCoro::Task<bool> {
          ++loginPrompts;
          co_return false;
        }));
    auto screens = std::make_shared<AppScreens>();
    for (const QString& screen :
         {QString(ScreenNames::kPublicUserProfile), QString(ScreenNames::kReportMessage),
          QString(ScreenNames::kReportedMessages), QString(ScreenNames::kAdvancedAdminDashboard),
          QString(ScreenNames::kMutedUsers), QString(ScreenNames::kMyProfile),
          QString(ScreenNames::kLoginLanding)}) {
      // The name is captured by value because the loop variable is gone by the time a screen is
      // opened. Each opening is recorded with its arguments before the page is made, so tests can
      // check where navigation went.
      screens->declare(screen, [this, screen](const QVariantMap& arguments) {
        opened.append({screen, arguments});
        auto* page = new QLabel(screen);
        page->setObjectName(screen);
        return page;
      });
    }
    registry.registerSingleton<AppScreens>(screens);
    // Runs after the registrations above, which the feature builds on. The language is then
    // fetched to the end before the window exists, so screens start with a room already chosen.
    setupCommunity();
    waitForTask(getIt<SelectedLanguageDatabase>()->fetchLanguage());
    fixture = std::make_unique<ScreenFixture>(uiLanguage(), dark());
  }

  void TearDown() override {
    // The window goes first, while the services its screens use are still registered. What is
    // under way then gets time to finish, and one more preference write is awaited before the
    // registry is emptied.
    fixture.reset();
    settle();
    waitForTask(preferences->setBool("flush", true));
    ServiceRegistry::instance().reset();
    language.reset();
    qunsetenv("VELMORA_PLATFORM");
    qunsetenv("VELMORA_API_BASE");
  }

  // SetUp reads these three through virtual calls, so a derived fixture changes the platform,
  // language or brightness by overriding them.
  virtual const char* platform() const { return "ios"; }
  virtual QString uiLanguage() const { return "en"; }
  virtual bool dark() const { return false; }

  FakeAccounts::Account& addAccount(const QString& nick) {
    FakeAccounts::Account account;
    account.nick = nick;
    return accounts.addAccount(account);
  }
  // This app's session of `account` on the back end, as a sign-in leaves it.
  void signIn(const FakeAccounts::Account& account) {
    const FakeBackend::Session session = backend.addSession();
    // The new session belongs to nobody until the account's id is set on it. This comes before the
    // tokens are saved and the sign-in hooks run, so that requests made with the token already
    // find their user.
    backend.sessionByAccessToken(session.accessToken)->userId = account.id;
    waitForTask(credentials->saveCredentials(Credentials(account.id, account.nick, true, {}, {},
                                                         session.accessToken,
                                                         session.refreshToken)));
    waitForTask(getIt<SessionHooks>()->runSignIn());
  }

  // Pushes `screen` over the first page.
  void open(QWidget* screen) {
    // Holds the task of the latest push only: opening another screen replaces it, and the earlier
    // screen's result can no longer be awaited through this member.
    pushing.emplace(AppNavigator(fixture->screen).push(screen));
    ScreenFixture::settle();
  }
  // Lets the back end answer what is under way.
  void settle() {
    // Ten rounds of at least 5 ms give replies that trigger further requests time to come through.
    // The virtual clock does not move here.
    for (int i = 0; i < 10; ++i) {
      QTest::qWait(5);
      ScreenFixture::settle();
    }
  }
  // Virtual time passes in steps while the back end answers on real time, until `reached`.
  bool runUntil(const std::function<bool()>& reached, int steps = 100) {
    // The condition is tested before each step, so nothing passes if it already holds. By default
    // up to 100 steps of 250 ms make 25 seconds of virtual time, at the cost of at least 50 ms of
    // real time for each step.
    for (int step = 0; step < steps && !reached(); ++step) {
      settle();
      clock->advance(std::chrono::milliseconds(250));
    }
    // Asked once more, so that a condition met by the last advance still counts.
    return reached();
  }
  QWidget* visible(const QString& name) const {
    // Several widgets can share a name, for instance while an old page is still around, so the
    // first visible one is taken. Null means none is visible.
    for (QWidget* widget : fixture->window.findChildren<QWidget*>(name)) {
      if (widget->isVisible()) return widget;
    }
    return nullptr;
  }

  // The app language (English) and the device's locale, which choose the room.
  std::optional<AppLanguageServices> language;
  // Members are initialised in the order they are declared: the directory has to exist before the
  // preferences open their file in it, and the preferences before the databases built on them.
  // Destruction runs the other way, so the directory goes after those members.
  QTemporaryDir home;
  std::shared_ptr<PreferenceStore> preferences =
      std::make_shared<PreferenceStore>(home.filePath("p.sqlite"));
  std::shared_ptr<CredentialsDatabase> credentials =
      std::make_shared<CredentialsDatabase>(preferences, std::make_shared<InMemorySecureStore>());
  std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
  std::shared_ptr<UnseenMentionsDatabase> unseen =
      std::make_shared<UnseenMentionsDatabase>(preferences);
  std::shared_ptr<VisibleCommunityTab> visibleTab = std::make_shared<VisibleCommunityTab>();
  std::shared_ptr<FakeNotificationPermissionCenter> permissions =
      std::make_shared<FakeNotificationPermissionCenter>();
  // The accounts use the back end and the community uses both, so these three must keep their
  // order.
  FakeBackend backend;
  FakeAccounts accounts{backend, std::nullopt};
  FakeCommunity community{backend, accounts};
  // Empty until SetUp has registered the services, and reset by hand in TearDown so that the
  // window does not outlive them.
  std::unique_ptr<ScreenFixture> fixture;
  std::optional<QCoro::Task<AppNavigator::MaybeResult>> pushing;
  QList<QPair<QString, QVariantMap>> opened;
  int loginPrompts = 0;
};
