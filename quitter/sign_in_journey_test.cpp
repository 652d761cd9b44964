#include <gtest/gtest.h>

#include <QDateTime>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>

#include "common/widget/text/app_text_form_field.h"
#include "platform/app_group_store.h"
#include "platform/detached_task.h"
#include "quitter/router/app_route_generator.h"
#include "quitter/router/app_screens.h"
#include "quitter/router/screen_names.h"
#include "quitter/running_app_test_support.h"
#include "quitter/usecase/credentials/api/credentials_database.h"
#include "quitter/usecase/credentials/ui/logout_dialog.h"
#include "testing/fake_accounts.h"

using namespace std::chrono_literals;

namespace {

// Users who already have an account come back to it on a new phone.
class SignInJourneyTest : public RunningAppTest {
 protected:
  void SetUp() override {
    // The session's tokens live in the Secret Service (scripts/test starts one).
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
      GTEST_SKIP() << "no D-Bus session: run through scripts/test";
    }
    RunningAppTest::SetUp();
  }

  // "lynx@example.org" with the password "pw"; with the quit data of ten days at 15 a day in
  // packs of 20 at 6.50 euros when `withQuitData`.
  FakeAccounts::Account& addAccount(bool withQuitData) {
    FakeAccounts::Account account{.nick = "lynx", .email = "lynx@example.org", .password = "pw"};
    if (withQuitData) {
      const qint64 tenDaysAgo = QDateTime::currentDateTimeUtc().addDays(-10).toMSecsSinceEpoch();
      account.quitFields = {{"lastPiti", QString::number(tenDaysAgo)},
                            {"pitisDay", "15"},
                            {"pitisPacket", "20"},
                            {"pricePacket", "6.5"},
                            {"currency", "EUR"}};
    }
    return m_accounts.addAccount(account);
  }

  void type(const QString& field, const QString& text) {
    auto* form = topPage()->findChild<AppTextFormField*>(field);
    ASSERT_TRUE(form) << field.toStdString();
    auto* edit = qobject_cast<QLineEdit*>(form->editor());
    edit->clear();
    QTest::keyClicks(edit, text);
    settleApp();
  }

  // On the e-mail sign-in screen: signs in and waits until it has closed.
  void signInWithEmail(const QString& email = "lynx@example.org", const QString& password = "pw") {
    ASSERT_EQ(firstScreen(), "EmailLoginScreen");
    type("login_nick_or_email", email);
    type("login_password", password);
    tap("login_button");
    ASSERT_NO_FATAL_FAILURE(waitWhileOn("EmailLoginScreen"));
    ASSERT_NO_FATAL_FAILURE(waitForTheStoredSession());
  }

  // The session is stored after the sign-in without being waited for; its write must be over
  // before the app that started it goes.
  void waitForTheStoredSession() {
    ASSERT_TRUE(QTest::qWaitFor(
        [] { return getIt<PreferenceStore>()->containsKey(QStringLiteral("credentials")); },
        5000));
  }

  // Lets virtual time pass (the account requests take at least one second) until `screen` has
  // closed.
  void waitWhileOn(const QString& screen) {
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          m_clock->advance(100ms);
          return firstScreen() != screen;
        },
        10000))
        << screen.toStdString();
    settleApp();
  }

  // From the first-run sign-in screen's done content to the home screen, through the
  // notification screen.
  void finishTheRestore() {
    ASSERT_TRUE(QTest::qWaitFor([&] { return shows("login_done_content"); }, 5000));
    tap("login_done_button");
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return firstScreen() == "RequestEnableNotificationsScreen"; }, 5000));
    EXPECT_EQ(m_app->navigator()->routeCount(), 1);
    tap("maybe_later_button");
    m_clock->advance(500ms);
    settleApp();
    ASSERT_EQ(firstScreen(), "HomeScreen");
    EXPECT_EQ(m_app->navigator()->routeCount(), 1);
  }

  // The figures of ten days at 15 a day in packs of 20 at 6.50.
  void expectTheTenDaysFigures() {
    EXPECT_EQ(homeFigure("calendar"), "10");
    EXPECT_EQ(homeFigure("flame"), "150");
    EXPECT_TRUE(homeFigure("money").contains("48.75")) << homeFigure("money").toStdString();
  }

  bool shows(const QString& name) const {
    for (QWidget* widget : topPage()->findChildren<QWidget*>(name)) {
      if (widget->isVisible()) return true;
    }
    return false;
  }

  FakeAccounts m_accounts{m_backend, std::nullopt};
};

TEST_F(SignInJourneyTest, ARestoredAccountLandsOnHomeWithItsQuitDataAfterTheNotificationScreen) {
  addAccount(true);
  ASSERT_NO_FATAL_FAILURE(startOnWelcome());

  tap("welcome_sign_in_button");
  ASSERT_EQ(firstScreen(), "OnboardingSignInScreen");
  tap("onboarding_sign_in_email_button");
  ASSERT_NO_FATAL_FAILURE(signInWithEmail());
  ASSERT_EQ(firstScreen(), "OnboardingSignInScreen");
  ASSERT_NO_FATAL_FAILURE(finishTheRestore());

  expectTheTenDaysFigures();
  // The host was told: the widgets and the watch read the account's data too.
  const std::optional<QString> saved =
      PreferenceStore(PreferenceStore::defaultPath()).getString(QStringLiteral("quitter"));
  ASSERT_TRUE(saved);
  EXPECT_TRUE(saved->contains("\"cigarettesPerDay\":15")) << saved->toStdString();
  EXPECT_EQ(AppGroupStore().getString(QStringLiteral("flutter.quitter")), saved);
}

TEST_F(SignInJourneyTest, AnAccountWithoutQuitDataTakesTheQuestionnairesAnswersAsItsOwn) {
  const qint64 accountId = addAccount(false).id;
  ASSERT_NO_FATAL_FAILURE(startOnWelcome());

  tap("welcome_sign_in_button");
  tap("onboarding_sign_in_email_button");
  ASSERT_NO_FATAL_FAILURE(signInWithEmail());
  // The questionnaire took the sign-in screen's place, above the welcome screen.
  ASSERT_TRUE(QTest::qWaitFor([&] { return firstScreen() == "OnboardingScreen"; }, 5000));
  EXPECT_EQ(m_app->navigator()->routeCount(), 2);
  ASSERT_NO_FATAL_FAILURE(answerTheQuestionnaire());
  tap("maybe_later_button");
  m_clock->advance(500ms);
  settleApp();
  ASSERT_EQ(firstScreen(), "HomeScreen");

  // The answers went to the account's online backup.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return !m_accounts.account(accountId)->quitFields.isEmpty(); }, 5000));
  const QHash<QString, QString>& backedUp = m_accounts.account(accountId)->quitFields;
  EXPECT_EQ(backedUp.value("pitisDay"), "15");
  EXPECT_EQ(backedUp.value("pitisPacket"), "20");
  EXPECT_EQ(backedUp.value("pricePacket").toDouble(), 6.5);
  EXPECT_EQ(backedUp.value("currency"), "EUR");
  EXPECT_EQ(homeFigure("flame"), "150");
}

TEST_F(SignInJourneyTest, TheSignInLinkOnAPhoneWithoutQuitDataEndsOnHomeAlone) {
  addAccount(true);
  ASSERT_NO_FATAL_FAILURE(startOnWelcome());

  m_app->navigator()->push(AppRouteGenerator::onGenerateRoute(RouteSettings{"/sign-in", {}}));
  settleApp();
  ASSERT_EQ(firstScreen(), "LoginLandingScreen");
  tap("login_landing_email_button");
  ASSERT_NO_FATAL_FAILURE(signInWithEmail());

  // Home alone, which then asks once for the notification permission on a phone never asked.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        m_clock->advance(100ms);
        return openScreens() == QStringList{"HomeScreen", "RequestEnableNotificationsScreen"};
      },
      5000))
      << openScreens().join(' ').toStdString();
  tap("maybe_later_button");
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        m_clock->advance(100ms);
        return openScreens() == QStringList{"HomeScreen"};
      },
      5000))
      << openScreens().join(' ').toStdString();
}

TEST_F(SignInJourneyTest, ANewUsersAccountKeepsTheirQuitDataForTheirNextPhone) {
  // The first phone: the questionnaire, then an account made from the landing screen.
  ASSERT_NO_FATAL_FAILURE(startOnWelcome());
  tap("welcome_start_button");
  ASSERT_NO_FATAL_FAILURE(answerTheQuestionnaire());
  tap("maybe_later_button");
  m_clock->advance(500ms);
  settleApp();
  ASSERT_EQ(firstScreen(), "HomeScreen");
  // Where the app offers to sign in, it opens the landing screen.
  m_app->navigator()->push(std::make_unique<Route>(
      AppScreens::create({ScreenNames::kLoginLanding, {}}, "/sign-in"), RouteSettings{}));
  settleApp();
  tap("login_landing_sign_up_button");
  ASSERT_EQ(firstScreen(), "EmailSignUpScreen");
  type("sign_up_email", "new@example.org");
  type("sign_up_password", "Smoke4Free");
  tap("sign_up_button");
  ASSERT_NO_FATAL_FAILURE(waitWhileOn("EmailSignUpScreen"));
  ASSERT_NO_FATAL_FAILURE(waitForTheStoredSession());
  ASSERT_EQ(firstScreen(), "HomeScreen");
  const FakeAccounts::Account* created = m_accounts.accountByEmail("new@example.org");
  ASSERT_TRUE(created);
  EXPECT_EQ(created->quitFields.value("pitisDay"), "15");

  // Signing out keeps the phone's quit data.
  runDetached(LogoutDialog::show(topPage()), "Signing out");
  settleApp();
  tap("logout_dialog_confirm");
  ASSERT_TRUE(QTest::qWaitFor([&] { return firstScreen() == "HomeScreen"; }, 5000));
  EXPECT_FALSE(getIt<CredentialsDatabase>()->credentials());
  EXPECT_EQ(m_backend.requestsTo("session/logOut").size(), 1);
  expectTheTenDaysFigures();

  // The next phone: a home of its own, nothing stored.
  m_app.reset();
  forgetProductionGetIt();
  setCurrentQuitter(std::nullopt);
  const QByteArray firstHome = qgetenv("VELMORA_HOME");
  const auto backHome = qScopeGuard([&] { qputenv("VELMORA_HOME", firstHome); });
  QTemporaryDir nextPhone;
  qputenv("VELMORA_HOME", nextPhone.path().toUtf8());
  ASSERT_NO_FATAL_FAILURE(startOnWelcome());
  tap("welcome_sign_in_button");
  tap("onboarding_sign_in_email_button");
  ASSERT_NO_FATAL_FAILURE(signInWithEmail("new@example.org", "Smoke4Free"));
  ASSERT_NO_FATAL_FAILURE(finishTheRestore());

  expectTheTenDaysFigures();
  // Closed before the next phone's home goes.
  m_app.reset();
  forgetProductionGetIt();
}

TEST_F(SignInJourneyTest, CigarettesADayChangedInTheSettingsReachHomeTheWidgetsAndTheBackup) {
  const qint64 accountId = addAccount(true).id;
  ASSERT_NO_FATAL_FAILURE(startOnWelcome());
  tap("welcome_sign_in_button");
  tap("onboarding_sign_in_email_button");
  ASSERT_NO_FATAL_FAILURE(signInWithEmail());
  ASSERT_NO_FATAL_FAILURE(finishTheRestore());

  tap("home_settings");
  ASSERT_TRUE(QTest::qWaitFor([&] { return firstScreen() == "SettingsScreen"; }, 5000));
  tap("settings_quitter_data");
  ASSERT_TRUE(QTest::qWaitFor([&] { return firstScreen() == "EditQuitterDataScreen"; }, 5000));
  type("edit_quitter_data_per_day", "30");
  tap("back_button");
  ASSERT_TRUE(QTest::qWaitFor([&] { return firstScreen() == "SettingsScreen"; }, 5000));
  tap("back_button");
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        m_clock->advance(100ms);
        return firstScreen() == "HomeScreen" && homeFigure("flame") == "300";
      },
      5000))
      << homeFigure("flame").toStdString();
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        // The notification schedule's pauses come before the host is told.
        m_clock->advance(100ms);
        const std::optional<QString> published =
            AppGroupStore().getString(QStringLiteral("flutter.quitter"));
        return published && published->contains("\"cigarettesPerDay\":30");
      },
      // Behind the home's own schedule rebuild with its pictures, which takes long on a busy
      // machine.
      30000));
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return m_accounts.account(accountId)->quitFields.value("pitisDay") == "30"; }, 5000));
}

}  // namespace
