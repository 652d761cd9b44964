#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTest>
#include <functional>
#include <memory>

#include "common/infrastructure/http/velmora_api_client.h"
#include "common/infrastructure/platform/platform_wrapper.h"
#include "common/navigation/app_navigator.h"
#include "common/widget/text/app_text_form_field.h"
#include "platform/app_paths.h"
#include "platform/preference_store.h"
#include "platform/service_registry.h"
#include "quitter/infrastructure/user_avatar_database.h"
#include "quitter/push/setup_push.h"
#include "quitter/usecase/credentials/api/credentials_database.h"
#include "quitter/usecase/credentials/setup_credentials.h"
#include "common/widget/button/password_visibility_button.h"
#include "testing/common/app_language_test.h"
#include "testing/common/screen_fixture.h"
#include "testing/fake_accounts.h"
#include "testing/fake_backend.h"
#include "testing/in_memory_secure_store.h"
#include "testing/virtual_clock.h"
#include "testing/wait_for_task.h"

// Runs a task on virtual time: the clock moves in small steps while the back end answers.
template <class T>
T finishOnVirtualTime(VirtualClock& clock, QCoro::Task<T> task) {
  bool done = false;
  auto watcher = [&]() -> QCoro::Task<T> {
    auto finish = qScopeGuard([&] { done = true; });
    co_return co_await std::move(task);
  };
  QCoro::Task<T> watched = watcher();
  while (!done) {
    QTest::qWait(5);
    clock.advance(std::chrono::milliseconds(100));
  }
  return waitForTask(std::move(watched));
}

// How a pushed screen closed. The push can end after the test that started it is gone (its
// screen closes with the next test's window), so the pushing coroutine shares this instead of
// writing into the fixture.
struct PushOutcome {
  AppNavigator::MaybeResult closed;
  bool hasClosed = false;
};

inline QCoro::Task<> pushSharingOutcome(QWidget* below, QWidget* screen,
                                        std::shared_ptr<PushOutcome> outcome) {
  outcome->closed = co_await AppNavigator(below).push(screen);
  outcome->hasClosed = true;
}

// Replaces what a one-line form field holds, key by key as the user would type it.
inline void typeInto(AppTextFormField* field, const QString& text) {
  auto* edit = qobject_cast<QLineEdit*>(field->editor());
  edit->clear();
  QTest::keyClicks(edit, text);
  QCoreApplication::processEvents();
}

// Presses the eye of the password field `field` twice: what was typed shows, then hides again.
inline void expectTheEyeShowsAndHidesThePassword(ScreenFixture& fixture, const QString& field) {
  auto* edit = qobject_cast<QLineEdit*>(fixture.find<AppTextFormField>(field)->editor());
  auto* eye = fixture.find<PasswordVisibilityButton>("password_visibility_button");
  ASSERT_TRUE(eye);
  EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
  fixture.click(eye);
  EXPECT_EQ(edit->echoMode(), QLineEdit::Normal);
  fixture.click(eye);
  EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
}

// The account feature as the app sets it up, on a FakeBackend with accounts, an in-memory secure
// store, the preferences in the test's home and virtual time.
class CredentialsFeatureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qputenv("VELMORA_API_BASE", backend.baseAddress().toUtf8());
    auto& registry = ServiceRegistry::instance();
    registry.registerSingleton<PreferenceStore>(preferences);
    // The app language, which sign-ups and the password reminder send (English here).
    language.emplace();
    registry.registerSingleton<SecureStore>(secureStore);
    registry.registerSingleton<Scheduler>(clock);
    registry.registerSingleton<TimeProvider>(clock);
    registry.registerLazySingleton<PlatformWrapper>(
        [] { return std::make_shared<PlatformWrapper>(); });
    registry.registerLazySingleton<VelmoraApiClient>(
        [] { return std::make_shared<VelmoraApiClient>(); });
    registry.registerSingleton<UserAvatarDatabase>(std::make_shared<UserAvatarDatabase>(
        preferences, clock, [] { return std::optional<QString>(); },
        [](const QString& name) { return name; }));
    setupPush();
    setupCredentials();
  }

  void TearDown() override {
    // Writes started without waiting (the session after a sign-in) land before the home goes.
    waitForTask(preferences->setBool("flush", true));
    ServiceRegistry::instance().reset();
    qunsetenv("VELMORA_API_BASE");
  }

  // An account "lynx" with an e-mail address and a password.
  FakeAccounts::Account& addPasswordAccount(const QString& password = "pw") {
    FakeAccounts::Account account;
    account.nick = "lynx";
    account.email = "lynx@example.org";
    account.password = password;
    return accounts.addAccount(account);
  }

  std::shared_ptr<CredentialsDatabase> credentials() const { return getIt<CredentialsDatabase>(); }

  // Lets virtual time pass in steps of 100 ms while the back end answers on real time, until
  // `reached` holds or `steps` steps have passed; tells whether it holds.
  bool runUntil(const std::function<bool()>& reached, int steps = 200) {
    for (int step = 0; step < steps && !reached(); ++step) {
      QTest::qWait(5);
      clock->advance(std::chrono::milliseconds(100));
      ScreenFixture::settle();
    }
    return reached();
  }

  std::shared_ptr<PreferenceStore> preferences =
      std::make_shared<PreferenceStore>(QDir(AppPaths::home()).filePath("preferences.sqlite"));
  std::optional<AppLanguageServices> language;
  std::shared_ptr<InMemorySecureStore> secureStore = std::make_shared<InMemorySecureStore>();
  std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
  FakeBackend backend;
  // Digests are checked by the request tests, which know the salt.
  FakeAccounts accounts{backend, std::nullopt};
};
