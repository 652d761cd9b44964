#include "quitter/usecase/credentials/ui/login_page.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QTest>

#include "quitter/router/app_screens.h"
#include "quitter/router/screen_names.h"
#include "quitter/usecase/credentials/credentials_test_support.h"
#include "quitter/usecase/credentials/ui/login_done_content.h"
#include "testing/common/screen_fixture.h"
#include "testing/wait_for_task.h"

namespace {

// The screens the page opens stand in as empty pages named after their class; a test closes
// them the way the real ones close.
class LoginPageTest : public CredentialsFeatureTest {
 protected:
  void SetUp() override {
    CredentialsFeatureTest::SetUp();
    auto screens = std::make_shared<AppScreens>();
    for (const QString& screen :
         {QString(ScreenNames::kAppleLogin), QString(ScreenNames::kGoogleLogin),
          QString(ScreenNames::kFacebookLogin), QString(ScreenNames::kEmailSignUp)}) {
      // The name is captured by value because the builder is called long after the loop variable
      // is gone.
      screens->declare(screen, [screen](const QVariantMap&) {
        auto* page = new QWidget;
        page->setObjectName(screen);
        return page;
      });
    }
    ServiceRegistry::instance().registerSingleton<AppScreens>(screens);
  }

  // Pushes the page over the fixture's own screen, which makes two routes. The callbacks only
  // count, so the page stays on the stack after forward or back and a test can click both in turn.
  LoginPage* open(bool isLast = false) {
    auto* page = new LoginPage([this] { ++forwards; }, [this] { ++backs; }, isLast);
    fixture.navigator->push(std::make_unique<Route>(page, RouteSettings{}));
    ScreenFixture::settle();
    return page;
  }

  // Content that exists but is hidden behind the sign-in column does not count as shown.
  bool showsDone(const LoginPage* page) const {
    const auto* done = page->findChild<LoginDoneContent*>();
    return done && done->isVisible();
  }

  ScreenFixture fixture;
  int forwards = 0;
  int backs = 0;
};

// One entry button and the screen it must open. The flag done picks the result that screen is
// popped with and is also the expected signed-in state of the page.
struct LoginPageEntryCase {
  const char* name;
  const char* button;
  QLatin1StringView screen;
  bool done;
};

class LoginPageEntryTest : public LoginPageTest,
                           public ::testing::WithParamInterface<LoginPageEntryCase> {};

// Follows one entry from the click to the result: the right screen opens, its pop brings the page
// back on top, and exactly one of the two views is visible afterwards.
TEST_P(LoginPageEntryTest, OnlyAScreenThatEndsDoneSignsThePageIn) {
  const LoginPageEntryCase& c = GetParam();
  LoginPage* page = open();
  fixture.click(page->findChild<QWidget*>(c.button));
  ASSERT_EQ(fixture.topPage()->objectName(), QString(c.screen));
  fixture.navigator->pop(c.done ? std::optional(NavigationResult::done())
                                : std::optional(NavigationResult::cancelled()));
  ScreenFixture::settle();
  ASSERT_EQ(fixture.topPage(), page);
  EXPECT_EQ(page->isSignedIn(), c.done);
  EXPECT_EQ(showsDone(page), c.done);
  EXPECT_EQ(page->findChild<QWidget*>("login_page_sign_in")->isVisible(), !c.done);
  if (c.done) {
    auto* title = page->findChild<QLabel*>("login_done_title");
    EXPECT_EQ(title->text(), "That was it!");
    // The done content's button is the page's forward action; the back button stays on top.
    fixture.click(page->findChild<QWidget*>("login_done_button"));
    EXPECT_EQ(forwards, 1);
    fixture.click(page->findChild<QWidget*>("onboarding_back_button"));
    EXPECT_EQ(backs, 1);
  }
  // Still the fixture's screen and the page: the opened screen was popped, and the counting
  // callbacks do not navigate.
  EXPECT_EQ(fixture.navigator->routeCount(), 2);
}

// The e-mail sign-up is tried with both results; each provider is tried with one, Facebook being
// the one that is left. The case name becomes the suffix of the test name, so it must be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Entries, LoginPageEntryTest,
    ::testing::Values(
        LoginPageEntryCase{"appleDone", "social_login_button_apple", ScreenNames::kAppleLogin,
                           true},
        LoginPageEntryCase{"googleDone", "social_login_button_google", ScreenNames::kGoogleLogin,
                           true},
        LoginPageEntryCase{"facebookLeft", "social_login_button_facebook",
                           ScreenNames::kFacebookLogin, false},
        LoginPageEntryCase{"emailSignUpDone", "login_page_email_button",
                           ScreenNames::kEmailSignUp, true},
        LoginPageEntryCase{"emailSignUpLeft", "login_page_email_button",
                           ScreenNames::kEmailSignUp, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A pop without a result is a different input from the explicit cancelled() of the entry cases,
// and it must leave the page just as it was.
TEST_F(LoginPageTest, AScreenClosedWithoutAValueChangesNothing) {
  LoginPage* page = open();
  fixture.click(page->findChild<QWidget*>("social_login_button_google"));
  fixture.navigator->pop(std::nullopt);
  ScreenFixture::settle();
  EXPECT_FALSE(page->isSignedIn());
  EXPECT_TRUE(page->findChild<QWidget*>("login_page_sign_in")->isVisible());
  EXPECT_EQ(forwards, 0);
}

TEST_F(LoginPageTest, SkipMovesOnAndBackGoesBack) {
  LoginPage* page = open();
  fixture.click(page->findChild<QWidget*>("login_page_skip_button"));
  fixture.click(page->findChild<QWidget*>("onboarding_back_button"));
  EXPECT_EQ(forwards, 1);
  EXPECT_EQ(backs, 1);
  EXPECT_EQ(fixture.navigator->routeCount(), 2);
}

// The account is saved before open(), since the page reads the credentials only in its
// constructor. The label then shows that setIsLast() reaches content already on screen: made with
// true it reads Finish, and after false it reads Next.
TEST_F(LoginPageTest, AnAccountSignedInBeforeThePageShowsTheDoneContentAtOnce) {
  waitForTask(credentials()->saveCredentials(Credentials(7, QString("lynx"), true, std::nullopt,
                                                         QString("lynx@example.org"),
                                                         QString("at"), QString("rt"))));
  LoginPage* page = open(true);
  EXPECT_TRUE(showsDone(page));
  auto* button = page->findChild<QAbstractButton*>("login_done_button");
  EXPECT_EQ(button->text(), "Finish");
  page->setIsLast(false);
  EXPECT_EQ(button->text(), "Next");
}

// Here the order is reversed: the account is removed after the page has read it. The page keeps
// its done content because it does not follow later changes of the credentials.
TEST_F(LoginPageTest, ASignOutAfterThePageWasMadeLeavesItSignedIn) {
  waitForTask(credentials()->saveCredentials(Credentials(7, QString("lynx"), true, std::nullopt,
                                                         QString("lynx@example.org"),
                                                         QString("at"), QString("rt"))));
  LoginPage* page = open();
  waitForTask(credentials()->removeCredentials());
  ScreenFixture::settle();
  EXPECT_TRUE(showsDone(page));
}

}  // namespace
