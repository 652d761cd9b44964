/*
 * Drives the sign-out dialog against a scripted backend: confirming, cancelling, and three ways in
 * which the sign-out fails. Every test starts signed in with the dialog open, clicks a button and
 * polls until the expected change is on screen. The stored credentials and the requests the
 * backend received then tell whether a sign-out took place.
 */
#include "quitter/usecase/credentials/ui/logout_dialog.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <functional>

#include "common/generated/app_localizations.h"
#include "quitter/usecase/credentials/credentials_test_support.h"
#include "quitter/usecase/credentials/login_use_case.h"
#include "testing/common/screen_fixture.h"

namespace {

class LogoutDialogTest : public CredentialsFeatureTest {
 protected:
  // The login has to finish before the dialog opens, or there would be no account to sign out. The
  // assertions stop a test here if either precondition is missing.
  void SetUp() override {
    CredentialsFeatureTest::SetUp();
    addPasswordAccount();
    finishOnVirtualTime(*clock, getIt<LoginUseCase>()->launch("lynx@example.org", "pw"));
    ASSERT_TRUE(credentials()->credentials());
    showing.emplace(LogoutDialog::show(fixture.screen));
    ScreenFixture::settle();
    ASSERT_NE(fixture.find<QWidget>("logout_dialog"), nullptr);
  }

  bool dialogClosed() {
    ScreenFixture::settle();
    return fixture.find<QWidget>("logout_dialog") == nullptr;
  }

  ScreenFixture fixture;
  // Holds the task of the open dialog beyond the function that started it; a later emplace
  // replaces it when the dialog is opened again.
  std::optional<QCoro::Task<>> showing;
};

TEST_F(LogoutDialogTest, ConfirmingSignsOutAndCloses) {
  fixture.click(fixture.find<QWidget>("logout_dialog_confirm"));

  ASSERT_TRUE(QTest::qWaitFor([&] { return dialogClosed(); }));
  EXPECT_FALSE(credentials()->credentials());
  EXPECT_EQ(backend.requestsTo("session/logOut").size(), 1);
  EXPECT_EQ(fixture.find<QWidget>("error_dialog"), nullptr);
}

// The empty request list shows that cancelling does not even reach the backend.
TEST_F(LogoutDialogTest, CancellingClosesWithoutSigningOut) {
  fixture.click(fixture.find<QWidget>("logout_dialog_cancel"));

  ASSERT_TRUE(QTest::qWaitFor([&] { return dialogClosed(); }));
  EXPECT_TRUE(credentials()->credentials());
  EXPECT_TRUE(backend.requestsTo("session/logOut").isEmpty());
}

// Runs the failures in turn on one account, which works because a failed sign-out must leave the
// credentials as they were. The first round uses the dialog from SetUp(), and the later ones open
// a new one.
TEST_F(LogoutDialogTest, AFailedSignOutClosesTheDialogAndSaysWhy) {
  struct Failure {
    const char* name;
    std::function<void()> arrange;
    // Left empty where the case does not check the title.
    std::function<QString(const AppLocalizations&)> title;
  };
  const std::vector<Failure> failures{
      {"offline", [&] { backend.dropNext("session/logOut"); }, {}},
      {"status", [&] { backend.answerNextStatus("session/logOut", 500); },
       [](const AppLocalizations& texts) { return texts.error(); }},
      // A refusal in the reply's result code is reported too, not left on the progress.
      {"refused", [&] { backend.answerNextResultCode("session/logOut", -1); }, {}},
  };
  const std::optional<Credentials> before = credentials()->credentials();
  for (const Failure& failure : failures) {
    SCOPED_TRACE(failure.name);
    if (!fixture.find<QWidget>("logout_dialog")) {
      showing.emplace(LogoutDialog::show(fixture.screen));
      ScreenFixture::settle();
    }
    failure.arrange();
    fixture.click(fixture.find<QWidget>("logout_dialog_confirm"));

    ASSERT_TRUE(QTest::qWaitFor([&] { return fixture.find<QWidget>("error_dialog"); }));
    EXPECT_EQ(fixture.find<QWidget>("logout_dialog"), nullptr);
    if (failure.title) {
      EXPECT_EQ(fixture.find<QLabel>("dialog_title")->text(), failure.title(*fixture.texts));
    }
    EXPECT_EQ(credentials()->credentials(), before);
    fixture.click(fixture.find<QWidget>("error_dialog_button"));
    // Waits until the error dialog is gone, since the next round looks for one by the same name
    // and would otherwise find this one.
    ASSERT_TRUE(QTest::qWaitFor([&] {
      ScreenFixture::settle();
      return fixture.find<QWidget>("error_dialog") == nullptr;
    }));
  }
}

}  // namespace
