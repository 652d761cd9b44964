#include <gtest/gtest.h>

#include <QLineEdit>
#include <QScopeGuard>
#include <QTest>
#include <chrono>
#include <functional>

#include "common/generated/app_localizations.h"
#include "common/widget/scaffold/app_scaffold.h"
#include "common/widget/snack_bar_messenger.h"
#include "common/widget/text/app_text_form_field.h"
#include "quitter/infrastructure/super_users_database.h"
#include "quitter/router/app_route_generator.h"
#include "quitter/router/app_screens.h"
#include "quitter/router/screen_names.h"
#include "quitter/running_app_test_support.h"
#include "testing/fake_accounts.h"

using namespace std::chrono_literals;

namespace {

// The developer menu of the running app, for the nicks its environment names.
class DebugMenuJourneyTest : public RunningAppTest {
 protected:
  void SetUp() override {
    // The session's tokens live in the Secret Service (scripts/test starts one).
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
      GTEST_SKIP() << "no D-Bus session: run through scripts/test";
    }
    qputenv(SuperUsersDatabase::kDebugScreenVariable, "dev");
    RunningAppTest::SetUp();
  }
  void TearDown() override {
    RunningAppTest::TearDown();
    qunsetenv(SuperUsersDatabase::kDebugScreenVariable);
  }

  // The frame of the top screen.
  AppScaffold* scaffold() const { return topPage()->findChild<AppScaffold*>(); }

  // From the welcome screen through the sign-in link to home, signed in as `nick`.
  void signInAs(const QString& nick) {
    m_accounts.addAccount({.nick = nick, .email = "member@example.org", .password = "pw"});
    // Signed out, no frame has the menu, whatever the list.
    m_app->navigator()->push(AppRouteGenerator::onGenerateRoute(RouteSettings{"/settings", {}}));
    settleApp();
    ASSERT_TRUE(scaffold()) << firstScreen().toStdString();
    EXPECT_FALSE(scaffold()->hasEndDrawer()) << "signed out";
    m_app->navigator()->pop(std::nullopt);
    settleApp();
    m_app->navigator()->push(AppRouteGenerator::onGenerateRoute(RouteSettings{"/sign-in", {}}));
    settleApp();
    ASSERT_EQ(firstScreen(), "LoginLandingScreen");
    tap("login_landing_email_button");
    type("login_nick_or_email", "member@example.org");
    type("login_password", "pw");
    tap("login_button");
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          m_clock->advance(100ms);
          return openScreens() == QStringList{"HomeScreen", "RequestEnableNotificationsScreen"};
        },
        10000))
        << openScreens().join(' ').toStdString();
    tap("maybe_later_button");
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          m_clock->advance(100ms);
          return openScreens() == QStringList{"HomeScreen"};
        },
        5000));
  }

  void type(const QString& field, const QString& text) {
    auto* form = topPage()->findChild<AppTextFormField*>(field);
    ASSERT_TRUE(form) << field.toStdString();
    QTest::keyClicks(qobject_cast<QLineEdit*>(form->editor()), text);
    settleApp();
  }

  FakeAccounts m_accounts{m_backend, std::nullopt};
};

TEST_F(DebugMenuJourneyTest, ANickOfTheListInAnotherCaseGetsTheMenu) {
  ASSERT_NO_FATAL_FAILURE(startOnWelcome());
  ASSERT_NO_FATAL_FAILURE(signInAs("DEV"));
  ASSERT_TRUE(scaffold()->hasEndDrawer());
  scaffold()->openEndDrawer();
  settleApp();
  QWidget* menu = topPage()->findChild<QWidget*>("debug_content");
  ASSERT_TRUE(menu);
  EXPECT_TRUE(menu->isVisible());
  EXPECT_TRUE(menu->findChild<QWidget*>("debug_entry_DebugCredentialsScreen"));
}

TEST_F(DebugMenuJourneyTest, TheMenuShowsTheBanSheetButOnlyTheBackEndDecidesTheBan) {
  ASSERT_NO_FATAL_FAILURE(startOnWelcome());
  ASSERT_NO_FATAL_FAILURE(signInAs("DEV"));
  m_app->navigator()->push(std::make_unique<Route>(
      AppScreens::create({ScreenNames::kDebugBottomSheets, {}}, ScreenNames::kDebugBottomSheets),
      RouteSettings{ScreenNames::kDebugBottomSheets, {}}));
  settleApp();
  tap("Ban options (admin)");
  tap("ban_user");
  tap("two_options_dialog_confirm");
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        m_clock->advance(100ms);
        return !m_backend.requestsTo("users/ban").isEmpty();
      },
      5000));
  // A developer who is no moderator is refused, whatever the menu showed: the sheet says so.
  const QString refused = lookupAppLocalizations(Locale{"en", {}, {}})->error();
  EXPECT_TRUE(QTest::qWaitFor([&] {
    settleApp();
    return SnackBarMessenger::of(m_app.get())->currentMessage() == refused;
  }));
}

TEST_F(DebugMenuJourneyTest, AnotherNickNeverGetsIt) {
  ASSERT_NO_FATAL_FAILURE(startOnWelcome());
  ASSERT_NO_FATAL_FAILURE(signInAs("developer"));
  EXPECT_FALSE(scaffold()->hasEndDrawer());
  scaffold()->openEndDrawer();
  settleApp();
  EXPECT_FALSE(topPage()->findChild<QWidget*>("debug_content"));
}

// The developer screens as the running app opens them, over its home.
class DebugToolsJourneyTest : public RunningAppTest {
 protected:
  void startOnHome() {
    storeQuitData(R"({"quitDate":"2024-12-20T08:00:00.000Z","cigarettesPerPack":20,)"
                  R"("cigarettesPerDay":10,"packPrice":5.0,"currency":null})");
    m_app = waitForTask(submain(m_clock));
    m_app->resize(390, 844);
    m_app->show();
    settleApp();
    // Home asks once for the notification permission on a phone never asked.
    ASSERT_TRUE(waitUntil([&] { return firstScreen() == "RequestEnableNotificationsScreen"; }))
        << openScreens().join(' ').toStdString();
    tap("maybe_later_button");
    ASSERT_TRUE(waitUntil([&] { return openScreens() == QStringList{"HomeScreen"}; }));
  }
  void open(const QString& screenClass) {
    m_app->navigator()->push(std::make_unique<Route>(
        AppScreens::create({screenClass, {}}, screenClass), RouteSettings{screenClass, {}}));
    settleApp();
  }
  // Lets the event loop and virtual time run until `done`.
  bool waitUntil(const std::function<bool()>& done) {
    return QTest::qWaitFor([&] {
      m_clock->advance(10ms);
      settleApp();
      return done();
    });
  }
  QStringList labelsOf(const QString& name) const {
    QStringList texts;
    for (QWidget* block : topPage()->findChildren<QWidget*>(name)) {
      for (QLabel* label : block->findChildren<QLabel*>()) texts << label->text();
    }
    return texts;
  }
};

TEST_F(DebugToolsJourneyTest, AFeaturesNotificationScheduledFromTheToolsIsListedAsPending) {
  ASSERT_NO_FATAL_FAILURE(startOnHome());
  open(ScreenNames::kDebugNotifications);
  tap("Cancel all pending notifications");
  ASSERT_TRUE(waitUntil([&] { return labelsOf("debug_pending_request").isEmpty(); }));
  tap("Show a health notification in 5 seconds");
  tap("Show pending notifications requests");
  ASSERT_TRUE(waitUntil([&] { return !labelsOf("debug_pending_request").isEmpty(); }));
  const QStringList pending = labelsOf("debug_pending_request");
  EXPECT_EQ(pending.size(), 3) << pending.join(" | ").toStdString();
  EXPECT_TRUE(pending.last().contains("\"type\":\"healthImprovement\""))
      << pending.last().toStdString();
}

TEST_F(DebugToolsJourneyTest, TheSpecialDaysOpenInOrderAndBackShowsTheSecond) {
  ASSERT_NO_FATAL_FAILURE(startOnHome());
  open(ScreenNames::kDebugScreenLauncher);
  tap("Launch special day screens");
  ASSERT_TRUE(waitUntil([&] { return m_app->navigator()->routeCount() == 5; }))
      << openScreens().join(' ').toStdString();
  const QWidget* third = topPage();
  m_app->navigator()->pop(std::nullopt);
  ASSERT_TRUE(waitUntil([&] { return m_app->navigator()->routeCount() == 4; }));
  EXPECT_EQ(firstScreen(), "SpecialDayDetailScreen");
  EXPECT_NE(topPage(), third);
}

TEST_F(DebugToolsJourneyTest, TheMustAcceptRulesClosedWithoutAcceptingSaySo) {
  ASSERT_NO_FATAL_FAILURE(startOnHome());
  open(ScreenNames::kDebugScreenLauncher);
  tap("Community rules\n(must accept, returns the result)");
  ASSERT_TRUE(waitUntil([&] { return firstScreen() == "CommunityRulesScreen"; }));
  m_app->navigator()->pop(std::nullopt);
  ASSERT_TRUE(waitUntil([&] {
    return SnackBarMessenger::of(m_app.get())->currentMessage() == QString("Rules NOT accepted");
  }));
}

}  // namespace
