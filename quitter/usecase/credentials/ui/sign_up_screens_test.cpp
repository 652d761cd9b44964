#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "common/generated/app_localizations.h"
#include "common/navigation/app_navigator.h"
#include "common/widget/dialogs/error_dialog.h"
#include "common/widget/text/app_text_form_field.h"
#include "quitter/usecase/credentials/credentials_test_support.h"
#include "quitter/usecase/credentials/email_sign_up_use_case.h"
#include "quitter/usecase/credentials/ui/email_sign_up_screen.h"
#include "quitter/usecase/credentials/ui/password_eye_button.h"
#include "quitter/usecase/credentials/ui/social_sign_up_screen.h"
#include "testing/common/screen_fixture.h"
#include "testing/log_capture.h"

using namespace std::chrono_literals;

namespace {

class SignUpScreensTest : public CredentialsFeatureTest {
 protected:
  void open(QWidget* screen) {
    task.emplace(pushSharingOutcome(fixture.screen, screen, outcome));
    ScreenFixture::settle();
  }

  void type(const QString& field, const QString& text) {
    typeInto(fixture.find<AppTextFormField>(field), text);
    ScreenFixture::settle();
  }

  // Lets virtual time pass (the e-mail sign-up lasts at least a second) while the back end
  // answers on real time.
  bool waitUntil(const std::function<bool()>& condition) {
    for (int step = 0; step < 200 && !condition(); ++step) {
      QTest::qWait(5);
      clock->advance(100ms);
      ScreenFixture::settle();
    }
    return condition();
  }

  QString fieldError(const QString& field) const {
    return fixture.find<AppTextFormField>(field)->errorText().value_or(QString());
  }

  ScreenFixture fixture;
  std::optional<QCoro::Task<>> task;
  std::shared_ptr<PushOutcome> outcome = std::make_shared<PushOutcome>();
};

// E-mail sign-up.

TEST_F(SignUpScreensTest, TheAddressIsSentTrimmedAndThePasswordAsTyped) {
  open(new EmailSignUpScreen(getIt<EmailSignUpUseCase>()));
  type("sign_up_email", "  new@example.org ");
  type("sign_up_password", " Secret123 ");
  fixture.click(fixture.find<QWidget>("sign_up_button"));
  ASSERT_TRUE(waitUntil([&] { return outcome->hasClosed; }));

  const auto requests = backend.requestsTo("users/createV3");
  ASSERT_EQ(requests.size(), 1);
  EXPECT_EQ(requests[0].formValue("email"), QString("new@example.org"));
  EXPECT_EQ(requests[0].formValue("password"), QString(" Secret123 "));
  ASSERT_TRUE(outcome->closed && outcome->closed->isDone());
  ASSERT_TRUE(credentials()->credentials());
  EXPECT_TRUE(credentials()->credentials()->isPasswordKnown());
  // The toast outlives the screen: it belongs to the window.
  const auto* toast = fixture.find<QLabel>("overlay_toast_text");
  ASSERT_TRUE(toast);
  EXPECT_EQ(toast->text(), fixture.texts->user_signup_success());
}

TEST_F(SignUpScreensTest, FieldsAreCheckedAsTypedOnlyAfterAFirstFailedAttempt) {
  open(new EmailSignUpScreen(getIt<EmailSignUpUseCase>()));
  type("sign_up_email", "not-an-address");
  type("sign_up_password", "short");
  EXPECT_EQ(fieldError("sign_up_email"), QString());
  EXPECT_EQ(fieldError("sign_up_password"), QString());

  fixture.click(fixture.find<QWidget>("sign_up_button"));
  // Both fields say what is wrong, and nothing was sent.
  EXPECT_EQ(fieldError("sign_up_email"), fixture.texts->error_email_wrong_formation());
  EXPECT_FALSE(fieldError("sign_up_password").isEmpty());
  EXPECT_TRUE(backend.requestsTo("users/createV3").isEmpty());

  type("sign_up_email", "new@example.org");
  EXPECT_EQ(fieldError("sign_up_email"), QString());
  type("sign_up_password", "Secret123");
  EXPECT_EQ(fieldError("sign_up_password"), QString());
}

TEST_F(SignUpScreensTest, RefusedSignUpsShowTheirDialogAndKeepTheForm) {
  struct Case {
    const char* name;
    qint64 resultCode;
    QString email;
    std::function<QString(const AppLocalizations&)> title;
    std::function<QString(const AppLocalizations&)> body;
  };
  const Case cases[] = {
      {"domain not allowed", -42, " someone@blocked.example ",
       // The title names the trimmed address's domain.
       [](const AppLocalizations& t) {
         return t.error_email_domain_not_whitelisted_title("@blocked.example");
       },
       [](const AppLocalizations& t) { return t.error_email_domain_not_whitelisted_body(); }},
      {"address taken", -28, "lynx@example.org",
       [](const AppLocalizations& t) { return t.signup_failed(); },
       [](const AppLocalizations& t) { return t.error_email_existing(); }},
  };
  open(new EmailSignUpScreen(getIt<EmailSignUpUseCase>()));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    backend.answerNextResultCode("users/createV3", c.resultCode);
    type("sign_up_email", c.email);
    type("sign_up_password", "Secret123");
    fixture.click(fixture.find<QWidget>("sign_up_button"));
    ASSERT_TRUE(waitUntil([&] { return fixture.find<QWidget>("error_dialog"); }));

    EXPECT_EQ(fixture.find<QLabel>("dialog_title")->text(), c.title(*fixture.texts));
    EXPECT_EQ(fixture.find<QLabel>("dialog_content")->text(), c.body(*fixture.texts));
    EXPECT_FALSE(outcome->hasClosed);
    EXPECT_FALSE(credentials()->credentials());
    // The loading state has ended and what was typed is still there.
    EXPECT_TRUE(fixture.find<QWidget>("sign_up_progress")->isHidden());
    EXPECT_TRUE(fixture.find<QWidget>("sign_up_email")->isEnabled());
    EXPECT_EQ(fixture.find<AppTextFormField>("sign_up_email")->text(), c.email);

    AppNavigator(fixture.find<QWidget>("error_dialog")).pop(std::nullopt);
    ASSERT_TRUE(waitUntil([&] { return !fixture.find<QWidget>("error_dialog"); }));
  }
}

TEST_F(SignUpScreensTest, TheEyeShowsAndHidesThePassword) {
  open(new EmailSignUpScreen(getIt<EmailSignUpUseCase>()));
  auto* edit =
      qobject_cast<QLineEdit*>(fixture.find<AppTextFormField>("sign_up_password")->editor());
  auto* eye = fixture.find<PasswordEyeButton>("password_eye");
  ASSERT_TRUE(eye);
  EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
  fixture.click(eye);
  EXPECT_EQ(edit->echoMode(), QLineEdit::Normal);
  fixture.click(eye);
  EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
}

// Social sign-up.

TEST_F(SignUpScreensTest, EachProviderRecordCreatesItsAccount) {
  struct Case {
    const char* route;
    SocialCredentials credentials;
    const char* tokenKey;
    const char* token;
  };
  const Case cases[] = {
      {"users/createGoogleV2", GoogleCredentials{"new-gid"}, "id_token", "new-gid"},
      {"users/createAppleV2", AppleCredentials{"new-jwt", QString("Lee"), QString("Park")}, "jwt",
       "new-jwt"},
      {"users/createFacebookV2", FacebookCredentials{"new-fbt"}, "access_token", "new-fbt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.route);
    waitForTask(credentials()->removeCredentials());
    outcome = std::make_shared<PushOutcome>();
    open(new SocialSignUpScreen(c.credentials));
    fixture.click(fixture.find<QWidget>("sign_up_button"));
    ASSERT_TRUE(waitUntil([&] { return outcome->hasClosed; }));

    ASSERT_TRUE(outcome->closed && outcome->closed->isDone());
    const auto requests = backend.requestsTo(c.route);
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].formValue(c.tokenKey), QString(c.token));
    ASSERT_TRUE(credentials()->credentials());
    EXPECT_FALSE(credentials()->credentials()->isPasswordKnown());
  }
  const auto apple = backend.requestsTo("users/createAppleV2");
  EXPECT_EQ(apple[0].formValue("givenName"), QString("Lee"));
  EXPECT_EQ(apple[0].formValue("familyName"), QString("Park"));
}

TEST_F(SignUpScreensTest, ASocialSignUpFailureShowsItsTextInPlaceAndARetrySucceeds) {
  backend.answerNextResultCode("users/createGoogleV2", -28);
  LogCapture log;
  open(new SocialSignUpScreen(GoogleCredentials{"secret-gid"}));
  fixture.click(fixture.find<QWidget>("sign_up_button"));
  ASSERT_TRUE(waitUntil([&] { return fixture.find<QWidget>("social_sign_up_error")->isVisible(); }));

  EXPECT_FALSE(fixture.find<QWidget>("social_sign_up_content")->isVisible());
  EXPECT_EQ(fixture.find<QLabel>("social_sign_up_error_text")->text(),
            fixture.texts->error_email_existing());
  EXPECT_EQ(fixture.find<QWidget>("error_dialog"), nullptr);
  EXPECT_FALSE(outcome->hasClosed);
  EXPECT_TRUE(log.text().contains("SignUpError: ")) << log.text().toStdString();
  EXPECT_FALSE(log.text().contains("secret-gid"));

  fixture.click(fixture.find<QWidget>("global_retry"));
  ASSERT_TRUE(waitUntil([&] { return outcome->hasClosed; }));
  ASSERT_TRUE(outcome->closed && outcome->closed->isDone());
  EXPECT_EQ(backend.requestsTo("users/createGoogleV2").size(), 2);
  EXPECT_TRUE(credentials()->credentials());
}

TEST_F(SignUpScreensTest, WhileASocialSignUpRunsItsContentIsDimmedAndCannotBePressedAgain) {
  backend.holdNext("users/createGoogleV2");
  open(new SocialSignUpScreen(GoogleCredentials{"new-gid"}));
  auto* button = fixture.find<QWidget>("sign_up_button");
  fixture.click(button);
  ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 1; }));

  EXPECT_TRUE(fixture.find<QWidget>("social_sign_up_veil")->isVisible());
  EXPECT_TRUE(fixture.find<QWidget>("sign_up_progress")->isVisible());
  EXPECT_FALSE(button->isEnabled());
  fixture.click(button);

  backend.releaseHeld();
  ASSERT_TRUE(waitUntil([&] { return outcome->hasClosed; }));
  EXPECT_TRUE(outcome->closed && outcome->closed->isDone());
  EXPECT_EQ(backend.requestsTo("users/createGoogleV2").size(), 1);
}

}  // namespace
