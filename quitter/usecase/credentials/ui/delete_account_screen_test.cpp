#include "quitter/usecase/credentials/ui/delete_account_screen.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <functional>

#include "common/generated/app_localizations.h"
#include "common/navigation/app_navigator.h"
#include "common/widget/text/app_text_form_field.h"
#include "quitter/data/current_quitter.h"
#include "quitter/data/quitter_database.h"
#include "quitter/usecase/credentials/credentials_test_support.h"
#include "quitter/usecase/credentials/delete_account_use_case.h"
#include "quitter/usecase/credentials/login_use_case.h"
#include "quitter/usecase/credentials/login_with_google_use_case.h"
#include "quitter/usecase/credentials/ui/reading_directions_test_support.h"
#include "testing/common/screen_fixture.h"

namespace {

class DeleteAccountScreenTest : public CredentialsFeatureTest {
 protected:
  // "lynx", signed in with its password.
  void signInWithPassword(const QString& password = "pw") {
    addPasswordAccount(password);
    finishOnVirtualTime(*clock, getIt<LoginUseCase>()->launch("lynx@example.org", password));
    ASSERT_TRUE(credentials()->credentials());
  }
  // "lynx", signed in with Google; `backendPassword` is what the account also has there.
  void signInWithGoogle(std::optional<QString> backendPassword) {
    addPasswordAccount().socialTokens.insert("google", "gid");
    accounts.accounts().last().password = std::move(backendPassword);
    finishOnVirtualTime(*clock, getIt<LoginWithGoogleUseCase>()->launch("gid"));
    ASSERT_TRUE(credentials()->credentials());
    ASSERT_FALSE(credentials()->credentials()->isPasswordKnown());
  }

  // Starts over with one account "lynx" and a session of it.
  void freshSession(bool social) {
    if (credentials()->credentials()) waitForTask(credentials()->removeCredentials());
    accounts.accounts().clear();
    backend.sessions().clear();
    if (social) {
      signInWithGoogle(std::nullopt);
    } else {
      signInWithPassword();
    }
  }

  void openScreen() {
    backend.clearRequests();
    auto* screen = new DeleteAccountScreen(getIt<DeleteAccountUseCase>(),
                                           getIt<CredentialsDatabase>()->credentials());
    task.emplace(pushSharingOutcome(fixture.screen, screen, outcome));
    ScreenFixture::settle();
    ASSERT_NE(fixture.find("delete_account_screen"), nullptr);
  }

  bool passwordPromptShown() { return fixture.find("request_password_dialog") != nullptr; }
  bool confirmationShown() { return fixture.find("two_options_dialog") != nullptr; }

  void pressDelete() { fixture.click(fixture.find("delete_account_delete")); }
  void answerPrompt(const QString& password) {
    typeInto(fixture.find<AppTextFormField>("request_password_field"), password);
    fixture.click(fixture.find("request_password_confirm"));
  }
  QStringList promptLines() {
    QStringList lines;
    for (const QLabel* line :
         fixture.find("request_password_dialog")->findChildren<QLabel*>("dialog_content")) {
      lines << line->text();
    }
    if (auto* incorrect = fixture.find<QLabel>("request_password_incorrect")) {
      lines << incorrect->text();
    }
    return lines;
  }
  QString promptButton() {
    return fixture.find<QAbstractButton>("request_password_confirm")->text();
  }
  bool progressShown() { return fixture.find("delete_account_progress")->isVisible(); }

  ScreenFixture fixture;
  std::optional<QCoro::Task<>> task;
  std::shared_ptr<PushOutcome> outcome = std::make_shared<PushOutcome>();
};

TEST_F(DeleteAccountScreenTest, AWrongPasswordIsAskedAgainUntilTheRightOneDeletes) {
  // Blanks belong to the password.
  signInWithPassword(" pw ");
  const Quitter phoneQuitter(QDateTime::fromMSecsSinceEpoch(1700000000000, Qt::UTC), 20, 12, 5,
                             std::nullopt);
  waitForTask(QuitterDatabase().saveQuitter(phoneQuitter));
  openScreen();

  pressDelete();
  ASSERT_TRUE(passwordPromptShown());
  EXPECT_EQ(promptLines(), QStringList{fixture.texts->type_password_to_confirm()});
  EXPECT_EQ(promptButton(), fixture.texts->global_confirm());
  answerPrompt("wrong");

  ASSERT_TRUE(runUntil([&] { return passwordPromptShown(); }));
  EXPECT_EQ(promptLines(), QStringList{fixture.texts->error_password_incorrect()});
  EXPECT_EQ(promptButton(), fixture.texts->global_retry());
  EXPECT_FALSE(progressShown());
  EXPECT_FALSE(outcome->hasClosed);
  EXPECT_EQ(accounts.accounts().size(), 1);
  answerPrompt(" pw ");

  ASSERT_TRUE(runUntil([&] { return outcome->hasClosed; }));
  ASSERT_TRUE(outcome->closed && outcome->closed->isDone());
  const QList<FakeBackend::Request> sent = backend.requestsTo("users/disable");
  ASSERT_EQ(sent.size(), 2);
  EXPECT_EQ(sent[0].formValue("password"), QString("wrong"));
  EXPECT_EQ(sent[1].formValue("password"), QString(" pw "));
  EXPECT_TRUE(backend.requestsTo("users/checkPasswordRequiredToDisable").isEmpty());
  EXPECT_TRUE(accounts.accounts().isEmpty());
  EXPECT_FALSE(credentials()->credentials());
  // The session died with the account: nothing asks the back end to end it.
  EXPECT_TRUE(backend.requestsTo("session/logOut").isEmpty());
  EXPECT_EQ(currentQuitter(), phoneQuitter);
  ASSERT_NE(fixture.find<QLabel>("snack_bar_text"), nullptr);
  EXPECT_EQ(fixture.find<QLabel>("snack_bar_text")->text(), fixture.texts->account_deleted());
}

TEST_F(DeleteAccountScreenTest, ASocialAccountConfirmsFirstAndGivesAPasswordOnlyWhenAskedFor) {
  struct Case {
    const char* name;
    std::optional<QString> backendPassword;
  };
  for (const Case& each : {Case{"no password there", std::nullopt}, Case{"password there", "pw"}}) {
    SCOPED_TRACE(each.name);
    signInWithGoogle(each.backendPassword);
    openScreen();

    pressDelete();
    ASSERT_TRUE(confirmationShown());
    EXPECT_FALSE(passwordPromptShown());
    fixture.click(fixture.find("two_options_dialog_confirm"));
    ASSERT_TRUE(runUntil([&] { return outcome->hasClosed || passwordPromptShown(); }));
    EXPECT_EQ(backend.requestsTo("users/checkPasswordRequiredToDisable").size(), 1);
    if (each.backendPassword) {
      ASSERT_TRUE(passwordPromptShown());
      // Neither the intro nor "incorrect": no password had been sent.
      EXPECT_TRUE(promptLines().isEmpty());
      EXPECT_EQ(promptButton(), fixture.texts->global_confirm());
      answerPrompt(*each.backendPassword);
      ASSERT_TRUE(runUntil([&] { return outcome->hasClosed; }));
    }
    ASSERT_TRUE(outcome->closed && outcome->closed->isDone());
    EXPECT_EQ(backend.requestsTo("users/disable").size(), each.backendPassword ? 1 : 0);
    EXPECT_TRUE(accounts.accounts().isEmpty());
    EXPECT_FALSE(credentials()->credentials());
    *outcome = {};
  }
}

TEST_F(DeleteAccountScreenTest, CancellingAnyQuestionStopsTheDeletion) {
  struct Case {
    const char* name;
    bool social;
    // How many passwords are sent wrong before the cancelled prompt.
    int wrongPasswords;
    const char* cancel;
  };
  const std::vector<Case> cases{
      {"the confirmation", true, 0, "two_options_dialog_cancel"},
      {"the first prompt", false, 0, "request_password_cancel"},
      {"the retry prompt", false, 1, "request_password_cancel"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    freshSession(each.social);
    openScreen();
    pressDelete();
    for (int i = 0; i < each.wrongPasswords; ++i) {
      answerPrompt("wrong");
      ASSERT_TRUE(runUntil([&] { return passwordPromptShown(); }));
    }
    const qsizetype requests = backend.requests().size();

    fixture.click(fixture.find(each.cancel));
    runUntil([] { return false; }, 30);

    EXPECT_EQ(backend.requests().size(), requests);
    EXPECT_FALSE(passwordPromptShown());
    EXPECT_FALSE(confirmationShown());
    EXPECT_FALSE(outcome->hasClosed);
    EXPECT_FALSE(progressShown());
    EXPECT_EQ(accounts.accounts().size(), 1);
    EXPECT_TRUE(credentials()->credentials());
    AppNavigator(fixture.find("delete_account_screen")).pop();
    ASSERT_TRUE(runUntil([&] { return outcome->hasClosed; }));
    *outcome = {};
  }
}

TEST_F(DeleteAccountScreenTest, OfflineTheDialogsButtonRepeatsTheSameRequest) {
  struct Case {
    const char* name;
    bool social;
    QString path;
  };
  const std::vector<Case> cases{
      {"with a password", false, "users/disable"},
      {"without one", true, "users/checkPasswordRequiredToDisable"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    freshSession(each.social);
    openScreen();
    backend.dropNext(each.path);
    pressDelete();
    if (each.social) {
      fixture.click(fixture.find("two_options_dialog_confirm"));
    } else {
      answerPrompt("pw");
    }
    ASSERT_TRUE(runUntil([&] { return fixture.find("error_dialog") != nullptr; }));
    EXPECT_FALSE(passwordPromptShown());
    EXPECT_FALSE(progressShown());
    backend.holdNext(each.path);

    fixture.click(fixture.find("error_dialog_button"));
    ASSERT_TRUE(runUntil([&] { return backend.heldCount() == 1; }));
    // Only while the request runs does the progress stand in for the buttons.
    EXPECT_TRUE(progressShown());
    EXPECT_FALSE(fixture.find("delete_account_delete")->isVisible());
    backend.releaseHeld();

    ASSERT_TRUE(runUntil([&] { return outcome->hasClosed; }));
    EXPECT_TRUE(outcome->closed && outcome->closed->isDone());
    const QList<FakeBackend::Request> sent = backend.requestsTo(each.path);
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[1].formValue("password"), sent[0].formValue("password"));
    EXPECT_EQ(backend.requests().size(), 2);
    EXPECT_TRUE(accounts.accounts().isEmpty());
    *outcome = {};
  }
}

TEST_F(DeleteAccountScreenTest, AFailedLocalCleanUpIsReportedInsteadOfTheSuccess) {
  signInWithPassword();
  openScreen();
  pressDelete();
  // The secure store refuses to forget the tokens.
  secureStore->failNext = true;
  answerPrompt("pw");

  ASSERT_TRUE(runUntil([&] { return fixture.find("error_dialog") != nullptr; }));
  EXPECT_TRUE(accounts.accounts().isEmpty());
  EXPECT_FALSE(outcome->hasClosed);
  EXPECT_FALSE(passwordPromptShown());
  EXPECT_EQ(fixture.find("snack_bar_text"), nullptr);
}

TEST_F(DeleteAccountScreenTest, TheNickIsNamedOnlyWhenTheAccountHasOne) {
  struct Case {
    const char* name;
    std::optional<QString> nick;
    bool named;
  };
  const std::vector<Case> cases{
      {"a nick", "lynx", true},
      {"no nick", std::nullopt, false},
      {"an empty nick", "", false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    const Credentials session(7, each.nick, true, std::nullopt, std::nullopt, std::nullopt,
                              std::nullopt);
    auto* screen = new DeleteAccountScreen(getIt<DeleteAccountUseCase>(), session);
    QCoro::Task<AppNavigator::MaybeResult> pushing = AppNavigator(fixture.screen).push(screen);
    ScreenFixture::settle();
    auto* line = fixture.find<QLabel>("delete_account_username_released");
    EXPECT_EQ(line != nullptr, each.named);
    if (line) {
      EXPECT_EQ(line->text(), fixture.texts->delete_account_username_released(*each.nick));
    }
    AppNavigator(screen).pop(std::nullopt);
    ScreenFixture::settle();
  }
}

// A nick comes from the back end: markup in it is shown as typed, never interpreted.
TEST_F(DeleteAccountScreenTest, MarkupInTheNickIsShownAsTyped) {
  const auto lineHeightFor = [this](const QString& nick) {
    const Credentials session(7, nick, true, std::nullopt, std::nullopt, std::nullopt,
                              std::nullopt);
    auto* screen = new DeleteAccountScreen(getIt<DeleteAccountUseCase>(), session);
    QCoro::Task<AppNavigator::MaybeResult> pushing = AppNavigator(fixture.screen).push(screen);
    ScreenFixture::settle();
    auto* line = fixture.find<QLabel>("delete_account_username_released");
    const int height = line ? line->heightForWidth(4000) : -1;
    AppNavigator(screen).pop(std::nullopt);
    ScreenFixture::settle();
    return height;
  };
  const int plain = lineHeightFor(QStringLiteral("lynx1234lynx"));
  ASSERT_GT(plain, 0);
  EXPECT_EQ(lineHeightFor(QStringLiteral("lynx<br>lynx")), plain) << "no line break from markup";
}

TEST_F(DeleteAccountScreenTest, TheScreenFitsTheWindowInBothReadingDirections) {
  const Credentials session(7, QStringLiteral("lynx"), true, std::nullopt, std::nullopt,
                            std::nullopt, std::nullopt);
  expectScreenFitsBothReadingDirections(
      [&] { return new DeleteAccountScreen(getIt<DeleteAccountUseCase>(), session); },
      {"delete_account_question", "delete_account_verify", "delete_account_username_released",
       "delete_account_delete", "delete_account_cancel"},
      "delete_account_screen");
}

}  // namespace
