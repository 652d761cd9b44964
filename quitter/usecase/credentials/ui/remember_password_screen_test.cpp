/*
 * Drives the reminder screen against a scripted back end through success, failures with a retry,
 * and an unknown user. openScreen() pushes the screen and records how it closes in a shared
 * Outcome; runUntil() then alternates real waiting with steps of the test clock until a condition
 * holds. Tests that loop reset the Outcome after each round, since the next push writes to the
 * same one. The last test checks the layout in both reading directions.
 */
#include "quitter/usecase/credentials/ui/remember_password_screen.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QTest>
#include <functional>

#include "common/generated/app_localizations.h"
#include "common/navigation/app_navigator.h"
#include "common/widget/text/app_text_form_field.h"
#include "quitter/router/app_screens.h"
#include "quitter/router/screen_names.h"
#include "quitter/usecase/credentials/credentials_test_support.h"
#include "quitter/usecase/credentials/remember_password_use_case.h"
#include "quitter/usecase/credentials/ui/reading_directions_test_support.h"
#include "testing/common/screen_fixture.h"

namespace {

class RememberPasswordScreenTest : public CredentialsFeatureTest {
 protected:
  // hasClosed is separate because a screen that closes without a value can leave closed empty,
  // just as one that is still open does.
  struct Outcome {
    AppNavigator::MaybeResult closed;
    bool hasClosed = false;
  };

  void SetUp() override {
    CredentialsFeatureTest::SetUp();
    // The e-mail sign-up is another screen's business: a bare page stands in for it.
    auto screens = std::make_shared<AppScreens>();
    screens->declare(ScreenNames::kEmailSignUp, [](const QVariantMap&) {
      auto* signUp = new QWidget;
      signUp->setObjectName("sign_up_stand_in");
      return signUp;
    });
    ServiceRegistry::instance().registerSingleton<AppScreens>(screens);
  }

  void openScreen(const QString& email) {
    // The lambda captures nothing and takes its data by value. They then live in the coroutine's
    // frame, while captures would be gone once openScreen() returns with the push still waiting.
    auto pushing = [](QWidget* host, QString email,
                      std::shared_ptr<Outcome> outcome) -> QCoro::Task<> {
      auto* screen = new RememberPasswordScreen(getIt<RememberPasswordUseCase>(), email);
      outcome->closed = co_await AppNavigator(host).push(screen);
      outcome->hasClosed = true;
    };
    task.emplace(pushing(fixture.screen, email, outcome));
    ScreenFixture::settle();
  }

  bool runUntil(const std::function<bool()>& reached) {
    // At most 60 rounds of 5 ms real time and 100 ms of test clock, so a condition that never
    // holds is given up after at least 0.3 s of waiting and 6 s on the clock.
    for (int i = 0; i < 60 && !reached(); ++i) {
      QTest::qWait(5);
      clock->advance(std::chrono::milliseconds(100));
      ScreenFixture::settle();
    }
    return reached();
  }
  bool errorShown() { return fixture.find("error_dialog") != nullptr; }
  QString dialogText(const char* name) { return fixture.find<QLabel>(name)->text(); }
  QString dialogButton() { return fixture.find<QAbstractButton>("error_dialog_button")->text(); }
  void pressSend() { fixture.click(fixture.find("remember_password_send")); }

  ScreenFixture fixture;
  std::optional<QCoro::Task<>> task;
  std::shared_ptr<Outcome> outcome = std::make_shared<Outcome>();
};

TEST_F(RememberPasswordScreenTest, ASentReminderClosesTheScreenAndNamesTheAddress) {
  openScreen("lynx@example.org");
  auto* field = fixture.find<AppTextFormField>("remember_password_email");
  EXPECT_EQ(field->text(), QString("lynx@example.org"));
  // Keeps the answer back, so the busy state can be looked at before releaseHeld() lets the
  // request finish.
  backend.holdNext("users/recover");

  pressSend();
  ASSERT_TRUE(runUntil([&] { return backend.heldCount() == 1; }));
  EXPECT_TRUE(fixture.find("remember_password_progress")->isVisible());
  EXPECT_FALSE(fixture.find("remember_password_send")->isVisible());
  backend.releaseHeld();

  ASSERT_TRUE(runUntil([&] { return outcome->hasClosed; }));
  // Closed, but not "done": no account was created here.
  EXPECT_FALSE(outcome->closed && outcome->closed->isDone());
  EXPECT_EQ(backend.requestsTo("users/recover").value(0).formValue("email"),
            QString("lynx@example.org"));
  auto* toast = fixture.find<QLabel>("overlay_toast_text");
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->text(), fixture.texts->login_forgot_password_email_sent("lynx@example.org"));
}

TEST_F(RememberPasswordScreenTest, FailuresOfferToSendAgain) {
  struct Case {
    const char* name;
    std::function<void()> fail;
    // None: the offline dialog's own title.
    std::function<QString(const AppLocalizations&)> title;
  };
  // Each failure is scripted for the next request only, so the retry succeeds and closes the
  // screen.
  const std::vector<Case> cases{
      {"offline", [&] { backend.dropNext("users/recover"); }, {}},
      {"refused", [&] { backend.answerNextResultCode("users/recover", -1); },
       [](const AppLocalizations& texts) { return texts.error_email_invalid(); }},
      {"status", [&] { backend.answerNextStatus("users/recover", 500); },
       [](const AppLocalizations& texts) { return texts.error_email_invalid(); }},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    backend.clearRequests();
    openScreen("lynx");
    each.fail();
    pressSend();
    ASSERT_TRUE(runUntil([&] { return errorShown(); }));
    // The offline case has an empty function here, which tests as false.
    if (each.title) {
      EXPECT_EQ(dialogText("dialog_title"), each.title(*fixture.texts));
    }
    EXPECT_EQ(dialogButton(), fixture.texts->global_retry());
    EXPECT_FALSE(outcome->hasClosed);
    EXPECT_FALSE(fixture.find("remember_password_progress")->isVisible());

    fixture.click(fixture.find("error_dialog_button"));
    ASSERT_TRUE(runUntil([&] { return outcome->hasClosed; }));
    // The failed request and its retry; the list was cleared at the start of the round.
    EXPECT_EQ(backend.requestsTo("users/recover").size(), 2);
    *outcome = {};
  }
}

TEST_F(RememberPasswordScreenTest, AnUnknownUserIsOfferedASignUpThatEndsTheScreenWhenDone) {
  // The sign-up is first left and then completed. The requests aren't cleared in between, so their
  // count is 1 after the first round and 2 after the second.
  for (const bool signedUp : {false, true}) {
    SCOPED_TRACE(signedUp ? "signed up" : "left the sign-up");
    openScreen("nobody@example.org");
    backend.answerNextResultCode("users/recover", -22);
    pressSend();
    ASSERT_TRUE(runUntil([&] { return errorShown(); }));
    EXPECT_EQ(dialogText("dialog_title"), fixture.texts->error_email_invalid());
    EXPECT_EQ(dialogText("dialog_content"), fixture.texts->error_email_unknown());
    EXPECT_EQ(dialogButton(), fixture.texts->create_your_user());

    fixture.click(fixture.find("error_dialog_button"));
    ASSERT_TRUE(runUntil([&] { return fixture.find("sign_up_stand_in") != nullptr; }));
    EXPECT_EQ(fixture.topPage()->objectName(), QString("sign_up_stand_in"));
    if (signedUp) {
      AppNavigator(fixture.topPage()).popDone();
    } else {
      AppNavigator(fixture.topPage()).pop();
    }
    // The result is ignored: after a left sign-up the reminder stays open, so this wait runs out
    // and the checks below expect hasClosed to be false.
    runUntil([&] { return outcome->hasClosed; });

    EXPECT_EQ(outcome->hasClosed, signedUp);
    EXPECT_EQ(outcome->closed && outcome->closed->isDone(), signedUp);
    EXPECT_EQ(backend.requestsTo("users/recover").size(), signedUp ? 2 : 1);
    if (!signedUp) {
      // The reminder is still open after this round and is closed by hand, so the next round
      // starts from the fixture's own page.
      AppNavigator(fixture.topPage()).pop();
      ASSERT_TRUE(runUntil([&] { return outcome->hasClosed; }));
    }
    *outcome = {};
  }
}

TEST_F(RememberPasswordScreenTest, TheScreenFitsTheWindowInBothReadingDirections) {
  expectScreenFitsBothReadingDirections(
      [] { return new RememberPasswordScreen(getIt<RememberPasswordUseCase>(), "lynx"); },
      {"remember_password_email", "remember_password_send", "remember_password_explanation"},
      "remember_password_screen");
}

}  // namespace
