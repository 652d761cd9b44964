#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QTest>
#include <functional>
#include <memory>
#include <stdexcept>

#include "common/infrastructure/platform/platform_wrapper.h"
#include "common/navigation/navigator.h"
#include "common/navigation/route.h"
#include "platform/no_screenshot.h"
#include "platform/preference_store.h"
#include "platform/service_registry.h"
#include "quitter/usecase/credentials/api/credentials_database.h"
#include "testing/common/app_language_test.h"
#include "testing/common/screen_fixture.h"
#include "testing/fake_no_screenshot.h"
#include "testing/in_memory_secure_store.h"
#include "testing/virtual_clock.h"
#include "testing/wait_for_task.h"

// The screenshot blocking stand-in, which can be told to fail.
class DebugNoScreenshot : public FakeNoScreenshot {
 public:
  QCoro::Task<> screenshotOff() override {
    if (fail) throw std::runtime_error("not allowed");
    co_await FakeNoScreenshot::screenshotOff();
  }
  bool fail = false;
};

// What the developer tools reach: preferences with the UI preferences and the app's language,
// the pretended platform, the screenshot blocking, the account's session store, a virtual clock,
// and a phone-sized window to show them in.
class DebugToolsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    language = std::make_unique<AppLanguageServices>();
    auto& registry = ServiceRegistry::instance();
    registry.registerSingleton<PreferenceStore>(preferences);
    registry.registerSingleton<PlatformWrapper>(platform);
    registry.registerSingleton<NoScreenshot>(noScreenshot);
    registry.registerSingleton<TimeProvider>(clock);
    registry.registerSingleton<Scheduler>(clock);
    registry.registerSingleton<CredentialsDatabase>(credentials);
    registry.registerAlias<SessionProvider, CredentialsDatabase>();
  }

  void TearDown() override {
    // The last writes reach the file before its folder goes.
    waitForTask(preferences->setBool("drained", true));
  }

  void signIn(const QString& nick, const QString& accessToken = "access",
              const QString& refreshToken = "refresh") {
    waitForTask(credentials->saveCredentials(Credentials(
        7, nick, true, std::nullopt, QString("dev@example.org"), accessToken, refreshToken)));
  }

  // Opens `screen` on the window's navigator.
  void open(QWidget* screen) {
    fixture.navigator->push(std::make_unique<Route>(screen, RouteSettings{}));
    ScreenFixture::settle();
  }

  // The visible button labelled (and so named) `label`.
  QAbstractButton* button(const QString& label) const {
    for (auto* candidate : fixture.window.findChildren<QAbstractButton*>(label)) {
      if (candidate->isVisible()) return candidate;
    }
    return nullptr;
  }

  void tap(const QString& label) {
    QAbstractButton* target = button(label);
    ASSERT_TRUE(target) << label.toStdString();
    fixture.click(target);
  }

  // Lets the event loop run (preference writes complete on it) until `done`, at most 5 s.
  static bool waitUntil(const std::function<bool()>& done) {
    return QTest::qWaitFor([&] {
      ScreenFixture::settle();
      return done();
    });
  }

  // Every text the window's labels and buttons show.
  QStringList shownTexts() const {
    QStringList texts;
    for (const QLabel* label : fixture.window.findChildren<QLabel*>()) texts << label->text();
    for (const QAbstractButton* b : fixture.window.findChildren<QAbstractButton*>()) {
      texts << b->text() << b->toolTip();
    }
    return texts;
  }

  std::unique_ptr<AppLanguageServices> language;
  std::shared_ptr<PreferenceStore> preferences =
      std::make_shared<PreferenceStore>(PreferenceStore::defaultPath());
  std::shared_ptr<PlatformWrapper> platform = std::make_shared<PlatformWrapper>();
  std::shared_ptr<DebugNoScreenshot> noScreenshot = std::make_shared<DebugNoScreenshot>();
  std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
  std::shared_ptr<CredentialsDatabase> credentials =
      std::make_shared<CredentialsDatabase>(preferences, std::make_shared<InMemorySecureStore>());
  ScreenFixture fixture;
};
