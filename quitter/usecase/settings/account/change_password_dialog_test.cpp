/*
 * Opens the password dialog over a test screen, types with key events and checks both what reached
 * the fake back end and how the dialog closed. `openDialog` runs the dialog's coroutine detached
 * and stores its end in `outcome`, which the tests read to tell a closed dialog from an open one.
 * The table covers the password rules, and the last test covers a failure after the rules have
 * passed.
 */
#include "quitter/usecase/settings/account/change_password_dialog.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "common/widget/text/app_text_form_field.h"
#include "platform/detached_task.h"
#include "quitter/usecase/settings/account/change_password_api_call.h"
#include "quitter/usecase/settings/account/change_password_use_case.h"
#include "quitter/usecase/settings/settings_test_support.h"
#include "testing/common/screen_fixture.h"

namespace {

class ChangePasswordDialogTest : public SettingsTest {
 protected:
  // What the dialog closed with; shared with its coroutine, which may outlive the test.
  struct Outcome {
    // Can be empty even after closing, if the dialog gave no result, so `closed` is kept
    // separately.
    std::optional<NavigationResult> result;
    bool closed = false;
  };

  void openDialog(ScreenFixture& f) {
    auto useCase = std::make_shared<ChangePasswordUseCase>(
        std::make_shared<ChangePasswordApiCall>(getIt<VelmoraApiClient>()), credentials);
    outcome = std::make_shared<Outcome>();
    // Awaiting the dialog here would not return until it closed, so the wait runs detached. The
    // lambda captures nothing: a coroutine's parameters are copied into its frame, while captures
    // would die with the temporary lambda.
    runDetached(
        [](std::shared_ptr<Outcome> closing, QWidget* over,
           std::shared_ptr<ChangePasswordUseCase> changePassword) -> QCoro::Task<> {
          closing->result = co_await ChangePasswordDialog::show(over, std::move(changePassword));
          closing->closed = true;
        }(outcome, f.screen, useCase),
        "test dialog");
    ScreenFixture::settle();
  }

  static void type(ScreenFixture& f, const QString& password) {
    auto* editor =
        static_cast<QLineEdit*>(f.find<AppTextFormField>("change_password_field")->editor());
    editor->setFocus();
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, password);
  }

  std::shared_ptr<Outcome> outcome;
};

struct PasswordCase {
  const char* name;
  // The error is a function and not a text, because the localizations exist only once the test has
  // its screen.
  const char* password;
  // The message key shown under the field; none: accepted and sent.
  std::optional<QString> (*error)(const AppLocalizations&);
};

class ChangePasswordRuleTest : public ChangePasswordDialogTest,
                               public ::testing::WithParamInterface<PasswordCase> {};

TEST_P(ChangePasswordRuleTest, RefusesABrokenRuleWithItsMessageAndSendsAGoodPassword) {
  signInAccount();
  ScreenFixture f;
  openDialog(f);
  type(f, QString::fromLatin1(GetParam().password));
  f.click(f.find<QWidget>("change_password_confirm"));
  const std::optional<QString> expected = GetParam().error(*f.texts);
  if (expected) {
    // A refusal gives no event to wait for, so a few rounds of the event loop give a wrongly sent
    // request the chance to show up.
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(f.find<AppTextFormField>("change_password_field")->errorText(), expected);
    EXPECT_TRUE(backend.requestsTo("users/changePassword").isEmpty());
    EXPECT_FALSE(outcome->closed);
  } else {
    ASSERT_TRUE(QTest::qWaitFor([&] { return outcome->closed; }, 5000));
    ASSERT_TRUE(outcome->result);
    EXPECT_TRUE(outcome->result->isDone());
    EXPECT_EQ(backend.requestsTo("users/changePassword").first().formValue("newPassword"),
              QString::fromLatin1(GetParam().password));
  }
}

// Each refused password breaks one rule alone. "abcdefg1" and "abcdEFGH" have eight characters, as
// the accepted "abcdEF12" does, but lack an uppercase letter and a digit respectively. "aB1!" has
// both and fails on its four characters.
INSTANTIATE_TEST_SUITE_P(
    Rules, ChangePasswordRuleTest,
    ::testing::Values(PasswordCase{"lowerAndDigit", "abcdefg1",
                                   [](const AppLocalizations& t) -> std::optional<QString> {
                                     return t.error_password_needs_uppercase();
                                   }},
                      PasswordCase{"lettersNoDigit", "abcdEFGH",
                                   [](const AppLocalizations& t) -> std::optional<QString> {
                                     return t.error_password_needs_number();
                                   }},
                      PasswordCase{"short", "aB1!",
                                   [](const AppLocalizations& t) -> std::optional<QString> {
                                     return t.error_password_too_short();
                                   }},
                      PasswordCase{"good", "abcdEF12",
                                   [](const AppLocalizations&) -> std::optional<QString> {
                                     return std::nullopt;
                                   }}),
    [](const auto& info) { return std::string(info.param.name); });

// There is no `signInAccount` here. The password itself is valid, so the failure comes from the
// missing account and not from the field's validator.
TEST_F(ChangePasswordDialogTest, WithoutAnAccountNothingIsSentAndTheDialogSaysItFailed) {
  ScreenFixture f;
  openDialog(f);
  type(f, "abcdEF12");
  f.click(f.find<QWidget>("change_password_confirm"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.find<QWidget>("error_dialog"); }, 5000));
  EXPECT_FALSE(outcome->closed);
  EXPECT_TRUE(backend.requestsTo("users/changePassword").isEmpty());
  // The typed password must survive the failure, so that the user can retry without typing it
  // again.
  EXPECT_EQ(
      static_cast<QLineEdit*>(f.find<AppTextFormField>("change_password_field")->editor())->text(),
      "abcdEF12");
}

}  // namespace
