#include <gtest/gtest.h>

#include <QDateTime>
#include <QLineEdit>
#include <QTest>
#include <chrono>

#include "common/widget/text/app_text_form_field.h"
#include "platform/app_group_store.h"
#include "quitter/router/app_route_generator.h"
#include "quitter/running_app_test_support.h"
#include "testing/fake_accounts.h"

using namespace std::chrono_literals;

namespace {

// Users who already have an account come back to it on a new phone.
class SignInJourneyTest : public RunningAppTest {
 protected:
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

  // On the e-mail sign-in screen: signs in and waits, on virtual time, until it has closed.
  void signInWithEmail() {
    ASSERT_EQ(firstScreen(), "EmailLoginScreen");
    type("login_nick_or_email", "lynx@example.org");
    type("login_password", "pw");
    tap("login_button");
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          m_clock->advance(100ms);
          return firstScreen() != "EmailLoginScreen";
        },
        10000));
    settleApp();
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
  EXPECT_EQ(homeFigure("calendar"), "10");
  EXPECT_EQ(homeFigure("flame"), "150");
  EXPECT_TRUE(homeFigure("money").contains("48.75")) << homeFigure("money").toStdString();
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

  ASSERT_TRUE(QTest::qWaitFor([&] { return openScreens().first() == "HomeScreen"; }, 5000))
      << openScreens().join(' ').toStdString();
  settleApp();
  // Nothing of the way there is left; only the home screen's own notification prompt may lie
  // above it on a phone that was never asked.
  QStringList above = openScreens().mid(1);
  above.removeAll("RequestEnableNotificationsScreen");
  EXPECT_TRUE(above.isEmpty()) << openScreens().join(' ').toStdString();
}

}  // namespace
