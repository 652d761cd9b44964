/*
 * Opens the password prompt over a test screen and answers it with the keyboard and mouse. SetUp
 * starts the prompt and leaves it waiting; each test then types or clicks, and answer() collects
 * what the prompt returned. The eye test never answers and only watches the editor's echo mode.
 */
#include "quitter/usecase/credentials/ui/prompt_password_dialog.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "common/widget/text/app_text_form_field.h"
#include "common/widget/button/password_visibility_button.h"
#include "testing/common/screen_fixture.h"
#include "testing/wait_for_task.h"

namespace {

class PromptPasswordDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    prompt.emplace(PromptPasswordDialog::show(fixture.screen, true, false));
    ScreenFixture::settle();
    ASSERT_NE(fixture.find("request_password_dialog"), nullptr);
    editor = qobject_cast<QLineEdit*>(
        fixture.find<AppTextFormField>("request_password_field")->editor());
    ASSERT_NE(editor, nullptr);
  }

  // Moves the task out of prompt, so a test can call this only once.
  std::optional<QString> answer() {
    ScreenFixture::settle();
    return waitForTask(std::move(*prompt));
  }

  ScreenFixture fixture;
  // Optional because the task only starts in SetUp, once the fixture's screen exists.
  std::optional<QCoro::Task<std::optional<QString>>> prompt;
  QLineEdit* editor = nullptr;
};

TEST_F(PromptPasswordDialogTest, ConfirmingGivesThePasswordAsTyped) {
  // The outer and inner spaces would expose trimming or other tidying of the password on its way
  // out.
  QTest::keyClicks(editor, " pass word ");
  fixture.click(fixture.find("request_password_confirm"));

  EXPECT_EQ(answer(), QString(" pass word "));
  EXPECT_EQ(fixture.find("request_password_dialog"), nullptr);
}

TEST_F(PromptPasswordDialogTest, CancellingGivesNothing) {
  QTest::keyClicks(editor, "pw");
  fixture.click(fixture.find("request_password_cancel"));

  EXPECT_EQ(answer(), std::nullopt);
}

TEST_F(PromptPasswordDialogTest, TheEyeShowsAndHidesThePassword) {
  auto* eye = fixture.find<PasswordVisibilityButton>("password_visibility_button");
  EXPECT_EQ(editor->echoMode(), QLineEdit::Password);
  const char32_t hiddenIcon = eye->iconCodePoint();

  fixture.click(eye);
  EXPECT_EQ(editor->echoMode(), QLineEdit::Normal);
  EXPECT_FALSE(eye->isTextObscured());
  EXPECT_NE(eye->iconCodePoint(), hiddenIcon);

  fixture.click(eye);
  EXPECT_EQ(editor->echoMode(), QLineEdit::Password);
  EXPECT_EQ(eye->iconCodePoint(), hiddenIcon);
}

}  // namespace
