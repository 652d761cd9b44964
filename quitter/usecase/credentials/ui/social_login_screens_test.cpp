/*
 * Drives the three provider login screens through a ScreenFixture, with a back end whose answers
 * the tests choose and a clock that moves only when a test advances it. SetUp() registers one
 * account that all three provider tokens reach, and replaces the sign-up screen with a plain
 * widget that records its arguments. A test builds a screen with screenFor(), shows it with
 * open(), and then uses runFor() or waitUntil() to let the flow proceed. How the screen closed
 * ends up in `closed`, which the assertions read.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QTest>

#include "common/generated/app_localizations.h"
#include "common/navigation/app_navigator.h"
#include "common/navigation/navigator.h"
#include "common/navigation/route.h"
#include "platform/social_sign_ins.h"
#include "quitter/router/app_screens.h"
#include "quitter/router/screen_names.h"
#include "quitter/usecase/credentials/credentials_test_support.h"
#include "quitter/usecase/credentials/login_with_apple_use_case.h"
#include "quitter/usecase/credentials/login_with_facebook_use_case.h"
#include "quitter/usecase/credentials/login_with_google_use_case.h"
#include "quitter/usecase/credentials/ui/apple_login_screen.h"
#include "quitter/usecase/credentials/ui/facebook_login_screen.h"
#include "quitter/usecase/credentials/ui/google_login_screen.h"
#include "quitter/usecase/credentials/ui/social_login_button.h"
#include "testing/common/screen_fixture.h"

using namespace std::chrono_literals;

namespace {

using Provider = SocialSignIn::Provider;

class SocialLoginScreensTest : public CredentialsFeatureTest {
 protected:
  // The base SetUp() runs first, since the account and the screen registration build on what it
  // prepares. The tokens listed here are the ones the back end knows: "gid" signs in, while a
  // token such as "new-apple-jwt" leads to the sign-up.
  void SetUp() override {
    CredentialsFeatureTest::SetUp();
    // The social sign-up records what it was opened with and closes with `done`.
    auto screens = std::make_shared<AppScreens>();
    screens->declare(ScreenNames::kSocialSignUp, [this](const QVariantMap& arguments) {
      signUpArguments = arguments;
      auto* signUp = new QWidget;
      signUp->setObjectName("social_sign_up_stand_in");
      return signUp;
    });
    ServiceRegistry::instance().registerSingleton<AppScreens>(screens);
    FakeAccounts::Account account;
    account.nick = "lynx";
    account.socialTokens = {{"apple", "apple-jwt"}, {"google", "gid"}, {"facebook", "fbt"}};
    account.quitFields = {{"lastPiti", "1700000000000"},
                          {"pitisDay", "12"},
                          {"pitisPacket", "20"},
                          {"pricePacket", "7.5"},
                          {"currency", "EUR"}};
    accounts.addAccount(account);
  }

  // All three providers get the same identity, so a test only chooses the token. Without a token
  // the identity stays empty, which is how a test makes a provider unavailable.
  static std::shared_ptr<SocialSignIns> signIns(std::optional<QString> token) {
    std::optional<SocialSignIn::Identity> identity;
    if (token) identity = SocialSignIn::Identity{*token, QString("Lee"), std::nullopt};
    return std::make_shared<SocialSignIns>(SocialSignIn(Provider::apple, identity),
                                           SocialSignIn(Provider::google, identity),
                                           SocialSignIn(Provider::facebook, identity));
  }

  // The new screen has no parent yet; open() hands it to the navigator. The use cases come from
  // the registry, while the clock is the one that runFor() advances.
  QWidget* screenFor(Provider provider, std::optional<QString> token) {
    switch (provider) {
      case Provider::apple:
        return new AppleLoginScreen(clock, signIns(token), getIt<LoginWithAppleUseCase>());
      case Provider::google:
        return new GoogleLoginScreen(clock, signIns(token), getIt<LoginWithGoogleUseCase>());
      case Provider::facebook:
        return new FacebookLoginScreen(clock, signIns(token), getIt<LoginWithFacebookUseCase>());
    }
    return nullptr;
  }

  // Pushes the screen; `closed` holds how it closed once it has.
  void open(QWidget* screen) { open(screen, fixture); }
  // `closed` is emptied before the push, so a result from an earlier screen in the same test
  // cannot satisfy a later wait. The task is kept in `pushing` while the screen is open.
  void open(QWidget* screen, ScreenFixture& where) {
    closed.reset();
    pushing.emplace(pushScreen(screen, where.screen));
    ScreenFixture::settle();
  }
  QCoro::Task<> pushScreen(QWidget* screen, QWidget* below) {
    AppNavigator navigator(below);
    closed = co_await navigator.push(screen);
  }

  // Lets virtual time pass while the back end answers on real time.
  void runFor(std::chrono::milliseconds duration) {
    // Each step moves the clock by 50 ms and gives the event loop 5 ms of real time, so 900 ms
    // takes 18 steps. A duration that is not a multiple of 50 ms is rounded up: 120 ms would
    // advance the clock by 150 ms.
    for (auto passed = 0ms; passed < duration; passed += 50ms) {
      clock->advance(50ms);
      QTest::qWait(5);
    }
    ScreenFixture::settle();
  }

  // Gives up after 200 steps of 50 ms, that is 10 seconds of virtual time. The condition is
  // evaluated repeatedly and once more for the return value, so it must have no side effects.
  bool waitUntil(const std::function<bool()>& condition) {
    for (int step = 0; step < 200 && !condition(); ++step) runFor(50ms);
    return condition();
  }

  ScreenFixture fixture;
  std::optional<QCoro::Task<>> pushing;
  // Two levels of optional: the outer one is empty while the screen is open, the inner one is
  // empty when the screen closed without a result. Tests therefore check has_value() on the outer
  // one before they look inside.
  std::optional<AppNavigator::MaybeResult> closed;
  QVariantMap signUpArguments;
};

TEST_F(SocialLoginScreensTest, EachProviderSignsInAndClosesWithTheAccountsQuitData) {
  const std::pair<Provider, const char*> providers[] = {
      {Provider::apple, "apple-jwt"}, {Provider::google, "gid"}, {Provider::facebook, "fbt"}};
  for (const auto& [provider, token] : providers) {
    SCOPED_TRACE(token);
    // Each turn starts signed out, otherwise the credentials check at the end could pass on what
    // the previous provider left behind.
    waitForTask(credentials()->removeCredentials());
    open(screenFor(provider, QString(token)));
    // 900 ms stays just short of the one-second delay, so a health check seen here would mean the
    // flow started too early.
    runFor(900ms);
    EXPECT_TRUE(backend.requestsTo("healthcheck").isEmpty()) << "the flow starts after a second";

    ASSERT_TRUE(waitUntil([&] { return closed.has_value(); }));
    ASSERT_TRUE(*closed && (*closed)->isDone());
    const auto quitter = (*closed)->data().value<std::optional<Quitter>>();
    ASSERT_TRUE(quitter);
    // 12 is the "pitisDay" value that SetUp() stored as text, so this also covers its conversion
    // to a number.
    EXPECT_EQ(quitter->cigarettesPerDay(), 12);
    EXPECT_EQ(quitter->currency()->code(), "EUR");
    ASSERT_TRUE(credentials()->credentials());
    EXPECT_FALSE(credentials()->credentials()->isPasswordKnown());
    // Without clearing, the next provider would find this turn's health check in the list and fail
    // the early-start check.
    backend.clearRequests();
  }
}

TEST_F(SocialLoginScreensTest, AProviderAccountWithoutAccountOpensTheSignUpWithTheSameToken) {
  open(screenFor(Provider::apple, QString("new-apple-jwt")));
  ASSERT_TRUE(waitUntil([&] { return fixture.find<QWidget>("social_sign_up_stand_in"); }));

  // The variant has to hold the Apple alternative with the unchanged token and the given name from
  // signIns(), because the sign-up has nothing else to create the account from.
  const auto credentials = signUpArguments.value("credentials").value<SocialCredentials>();
  ASSERT_TRUE(std::holds_alternative<AppleCredentials>(credentials));
  EXPECT_EQ(std::get<AppleCredentials>(credentials).jwt, "new-apple-jwt");
  EXPECT_EQ(std::get<AppleCredentials>(credentials).givenName, QString("Lee"));

  // What the sign-up closes with, the provider screen closes with.
  AppNavigator(fixture.find<QWidget>("social_sign_up_stand_in")).popDone(QString("signed up"));
  ASSERT_TRUE(waitUntil([&] { return closed.has_value(); }));
  EXPECT_EQ((*closed)->data().toString(), "signed up");
}

TEST_F(SocialLoginScreensTest, AnUnavailableProviderSignsNobodyIn) {
  // Google closes quietly; Apple and Facebook say so in the error dialog.
  open(screenFor(Provider::google, std::nullopt));
  ASSERT_TRUE(waitUntil([&] { return closed.has_value(); }));
  EXPECT_FALSE(closed->has_value());
  EXPECT_EQ(fixture.find<QWidget>("error_dialog"), nullptr);

  for (const Provider provider : {Provider::apple, Provider::facebook}) {
    // The second turn reuses the fixture, which works because the dialog and the screen of the
    // first turn have both closed by then.
    open(screenFor(provider, std::nullopt));
    ASSERT_TRUE(waitUntil([&] { return fixture.find<QWidget>("error_dialog"); }));
    const auto* body = fixture.find<QLabel>("dialog_content");
    ASSERT_TRUE(body);
    EXPECT_EQ(body->text(), fixture.texts->error_unknown());
    // Dismissing the dialog (a tap outside) leaves the screen.
    AppNavigator(fixture.find<QWidget>("error_dialog")).pop(std::nullopt);
    ASSERT_TRUE(waitUntil([&] { return closed.has_value(); }));
    EXPECT_FALSE(closed->has_value());
  }
  // With no identity there is no token to send, so none of the three login endpoints may have been
  // called.
  EXPECT_TRUE(backend.requestsTo("users/loginGoogleV2").isEmpty());
  EXPECT_TRUE(backend.requestsTo("users/loginAppleV2").isEmpty());
  EXPECT_TRUE(backend.requestsTo("users/loginFacebookV2").isEmpty());
  EXPECT_FALSE(credentials()->credentials());
}

TEST_F(SocialLoginScreensTest, ARefusedSignInOffersARetryThatStartsAgain) {
  // Only the next answer is refused. The retry therefore gets the normal answer and signs in,
  // which makes two login requests in total.
  backend.answerNextResultCode("users/loginGoogleV2", -40);
  open(screenFor(Provider::google, QString("gid")));
  ASSERT_TRUE(waitUntil([&] { return fixture.find<QWidget>("error_dialog"); }));
  EXPECT_EQ(fixture.find<QLabel>("dialog_content")->text(), fixture.texts->error_wrong_password());

  fixture.click(fixture.find<QWidget>("error_dialog_button"));
  ASSERT_TRUE(waitUntil([&] { return closed.has_value(); }));
  EXPECT_TRUE(*closed && (*closed)->isDone());
  EXPECT_EQ(backend.requestsTo("users/loginGoogleV2").size(), 2);
}

TEST_F(SocialLoginScreensTest, WithoutAConnectionTheOfflineDialogOpens) {
  // Only one health check fails, so the first attempt stops before the login request and the retry
  // goes through.
  backend.answerNextStatus("healthcheck", 503);
  open(screenFor(Provider::facebook, QString("fbt")));
  ASSERT_TRUE(waitUntil([&] { return fixture.find<QWidget>("error_dialog"); }));
  EXPECT_TRUE(backend.requestsTo("users/loginFacebookV2").isEmpty());

  fixture.click(fixture.find<QWidget>("error_dialog_button"));
  ASSERT_TRUE(waitUntil([&] { return closed.has_value(); }));
  EXPECT_TRUE(*closed && (*closed)->isDone());
}

TEST_F(SocialLoginScreensTest, LeavingBeforeTheFlowStartsStopsIt) {
  QWidget* screen = screenFor(Provider::google, QString("gid"));
  open(screen);
  // No virtual time has been advanced yet, so the Back key arrives before the delayed start of the
  // flow.
  QTest::keySequence(screen, QKeySequence::Back);
  ScreenFixture::settle();
  ASSERT_TRUE(closed.has_value());
  EXPECT_FALSE(closed->has_value());

  // Two seconds take the clock well past the one-second start, so a start that was still pending
  // would show up as a request.
  runFor(2s);
  EXPECT_TRUE(backend.requests().isEmpty());
  EXPECT_FALSE(credentials()->credentials());
}

TEST_F(SocialLoginScreensTest, ScreensShowTheProvidersButtonWhileBusy) {
  const QString folder = qEnvironmentVariable("VELMORA_SCREENSHOTS");
  for (const auto& [language, dark] : {std::pair{"en", false}, std::pair{"ar", true}}) {
    ScreenFixture where(language, dark);
    for (const Provider provider : {Provider::apple, Provider::google, Provider::facebook}) {
      SCOPED_TRACE(language);
      // Holding the health check keeps the flow waiting, so the screen stays busy while it is
      // measured and grabbed.
      backend.holdNext("healthcheck");
      // The cast relies on all the screens from screenFor() deriving from CommonSocialLoginScreen,
      // which gives access to isBusy().
      auto* screen = static_cast<CommonSocialLoginScreen*>(screenFor(provider, QString("x")));
      open(screen, where);
      ASSERT_TRUE(waitUntil([&] { return screen->isBusy(); }));
      const QString name = SocialLoginButton::nameOf(provider);
      auto* button = where.find<QWidget>("social_login_button_" + name);
      ASSERT_TRUE(button);
      EXPECT_GE(button->height(), 56);
      EXPECT_TRUE(where.find<QWidget>("social_login_progress")->isVisible());
      // The icon sits at the start of the reading direction.
      const auto* icon = where.find<QWidget>("social_login_button_icon");
      const bool iconOnTheLeft = icon->geometry().center().x() < button->width() / 2;
      // In "en" both sides are true, as the icon sits in the left half; in "ar" both are false, as
      // the layout is mirrored.
      EXPECT_EQ(iconOnTheLeft, QString(language) != "ar");
      const QImage shot = where.window.grab().toImage();
      // A pixel near the window's corner shows the page background, which has to be the provider's
      // own colour.
      EXPECT_EQ(shot.pixelColor(5, 5), SocialLoginButton::colorOf(provider));
      // Pictures are written only when the environment variable names a folder; the checks above
      // run either way.
      if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        shot.save(QDir(folder).filePath(QString("%1_login_screen_%2.png").arg(name, language)));
      }
      // The screen is left before the held request is dropped, so the flow does not go on with it
      // and the next provider starts from an empty fixture.
      AppNavigator(screen).pop(std::nullopt);
      backend.dropHeld();
      ScreenFixture::settle();
    }
  }
}

}  // namespace
