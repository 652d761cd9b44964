/*
 * Uses the sign-in screen as a user would, typing into its fields and clicking its button, and
 * checks what it shows and how it closes. SetUp() adds one password account and pushes the screen
 * before each test. The push writes into the shared outcome, which pressLogin() polls until the
 * screen has closed or an error dialog is there.
 */
#include "quitter/usecase/credentials/ui/email_login_screen.h"

#include <gtest/gtest.h>

#include <QLabel>

#include "common/generated/app_localizations.h"
#include "common/navigation/app_navigator.h"
#include "common/widget/text/app_text_form_field.h"
#include "quitter/usecase/credentials/credentials_test_support.h"
#include "quitter/usecase/credentials/login_use_case.h"
#include "quitter/usecase/credentials/ui/reading_directions_test_support.h"
#include "testing/common/screen_fixture.h"

namespace {

class EmailLoginScreenTest : public CredentialsFeatureTest {
 protected:
  void SetUp() override {
    CredentialsFeatureTest::SetUp();
    // The first test reads "pitisDay" back as 12 cigarettes per day.
    addPasswordAccount().quitFields = {{"lastPiti", "1700000000000"},
                                       {"pitisDay", "12"},
                                       {"pitisPacket", "20"},
                                       {"pricePacket", "7.5"},
                                       {"currency", "EUR"}};
    // A QCoro task starts at once, so the push is already under way here; settle() then lets it
    // finish its pending work.
    task.emplace(
        pushSharingOutcome(fixture.screen, new EmailLoginScreen(getIt<LoginUseCase>()), outcome));
    ScreenFixture::settle();
  }

  void type(const QString& field, const QString& text) {
    typeInto(fixture.find<AppTextFormField>(field), text);
    ScreenFixture::settle();
  }
  // Presses the button and lets the sign-in's second pass on virtual time.
  void pressLogin() {
    fixture.click(fixture.find<QWidget>("login_button"));
    runUntil([&] { return outcome->hasClosed || fixture.find<QWidget>("error_dialog"); }, 40);
  }

  // Members are destroyed in reverse order, so the task goes before the fixture whose screen it
  // was started on.
  ScreenFixture fixture;
  std::optional<QCoro::Task<>> task;
  std::shared_ptr<PushOutcome> outcome = std::make_shared<PushOutcome>();
};

TEST_F(EmailLoginScreenTest, ASignInClosesWithTheAccountsQuitData) {
  // login() passes the name on untrimmed, so this also covers that a padded address still finds
  // its account.
  type("login_nick_or_email", " lynx@example.org ");
  type("login_password", "pw");
  pressLogin();

  ASSERT_TRUE(outcome->hasClosed);
  ASSERT_TRUE(outcome->closed && outcome->closed->isDone());
  // value() must name the exact type the screen stored; a type that does not convert would give an
  // empty optional and fail the next assertion.
  const auto quitter = outcome->closed->data().value<std::optional<Quitter>>();
  ASSERT_TRUE(quitter);
  EXPECT_EQ(quitter->cigarettesPerDay(), 12);
  EXPECT_TRUE(credentials()->credentials());
}

TEST_F(EmailLoginScreenTest, AnEmptyNameAsksForItAndThenChecksAsTyped) {
  pressLogin();
  auto* field = fixture.find<AppTextFormField>("login_nick_or_email");
  EXPECT_EQ(field->errorText(), fixture.texts->type_username_or_email());
  // The failed check has to stop the attempt before a request goes out.
  EXPECT_TRUE(backend.requestsTo("users/loginV3").isEmpty());
  // One letter is enough, as the validator refuses only an empty name.
  type("login_nick_or_email", "l");
  EXPECT_EQ(field->errorText(), std::nullopt);
}

TEST_F(EmailLoginScreenTest, AWrongPasswordShowsTheSignInFailureAndStays) {
  type("login_nick_or_email", "lynx");
  type("login_password", "wrong");
  pressLogin();

  ASSERT_NE(fixture.find<QWidget>("error_dialog"), nullptr);
  EXPECT_EQ(fixture.find<QLabel>("dialog_title")->text(), fixture.texts->login_failed());
  EXPECT_FALSE(outcome->hasClosed);
  EXPECT_FALSE(credentials()->credentials());
  // The loading state has ended: the button is back in place of the progress.
  EXPECT_FALSE(fixture.find<QWidget>("login_progress")->isVisible());
  // isHidden() looks at the widget's own hiding and not at its ancestors', so it does not depend
  // on the window being shown.
  EXPECT_FALSE(fixture.find<QWidget>("login_button")->isHidden());
}

TEST_F(EmailLoginScreenTest, ThePasswordsEyeShowsWhatWasTypedAndHidesItAgain) {
  type("login_password", "pw");
  expectTheEyeShowsAndHidesThePassword(fixture, "login_password");
  EXPECT_EQ(fixture.find<AppTextFormField>("login_password")->text(), QString("pw"));
}

TEST_F(EmailLoginScreenTest, TheFormFitsTheWindowInBothReadingDirections) {
  expectScreenFitsBothReadingDirections(
      [] { return new EmailLoginScreen(getIt<LoginUseCase>()); },
      {"login_nick_or_email", "login_password", "login_button", "login_forgot_password"},
      "email_login_screen");
}

}  // namespace
