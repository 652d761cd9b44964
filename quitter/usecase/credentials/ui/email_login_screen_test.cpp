#include "quitter/usecase/credentials/ui/email_login_screen.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "common/generated/app_localizations.h"
#include "common/navigation/app_navigator.h"
#include "common/widget/text/app_text_form_field.h"
#include "quitter/usecase/credentials/credentials_test_support.h"
#include "quitter/usecase/credentials/login_use_case.h"
#include "testing/common/screen_fixture.h"

namespace {

class EmailLoginScreenTest : public CredentialsFeatureTest {
 protected:
  void SetUp() override {
    CredentialsFeatureTest::SetUp();
    addPasswordAccount().quitFields = {{"lastPiti", "1700000000000"},
                                       {"pitisDay", "12"},
                                       {"pitisPacket", "20"},
                                       {"pricePacket", "7.5"},
                                       {"currency", "EUR"}};
    // The push can end after this test is gone (its screen closes with the next test's window),
    // so the coroutine shares its outcome instead of writing into the fixture.
    auto pushing = [](QWidget* host, std::shared_ptr<Outcome> outcome) -> QCoro::Task<> {
      auto* screen = new EmailLoginScreen(getIt<LoginUseCase>());
      outcome->closed = co_await AppNavigator(host).push(screen);
      outcome->hasClosed = true;
    };
    task.emplace(pushing(fixture.screen, outcome));
    ScreenFixture::settle();
  }

  void type(const QString& field, const QString& text) {
    auto* edit = qobject_cast<QLineEdit*>(fixture.find<AppTextFormField>(field)->editor());
    edit->clear();
    QTest::keyClicks(edit, text);
    ScreenFixture::settle();
  }
  // Presses the button and lets the sign-in's second pass on virtual time.
  void pressLogin() {
    fixture.click(fixture.find<QWidget>("login_button"));
    for (int i = 0; i < 40 && !outcome->hasClosed && !fixture.find<QWidget>("error_dialog"); ++i) {
      QTest::qWait(5);
      clock->advance(std::chrono::milliseconds(100));
    }
  }

  struct Outcome {
    AppNavigator::MaybeResult closed;
    bool hasClosed = false;
  };

  ScreenFixture fixture;
  std::optional<QCoro::Task<>> task;
  std::shared_ptr<Outcome> outcome = std::make_shared<Outcome>();
};

TEST_F(EmailLoginScreenTest, ASignInClosesWithTheAccountsQuitData) {
  type("login_nick_or_email", " lynx@example.org ");
  type("login_password", "pw");
  pressLogin();

  ASSERT_TRUE(outcome->hasClosed);
  ASSERT_TRUE(outcome->closed && outcome->closed->isDone());
  const auto quitter = outcome->closed->data().value<std::optional<Quitter>>();
  ASSERT_TRUE(quitter);
  EXPECT_EQ(quitter->cigarettesPerDay(), 12);
  EXPECT_TRUE(credentials()->credentials());
}

TEST_F(EmailLoginScreenTest, AnEmptyNameAsksForItAndThenChecksAsTyped) {
  pressLogin();
  auto* field = fixture.find<AppTextFormField>("login_nick_or_email");
  EXPECT_EQ(field->errorText(), fixture.texts->type_username_or_email());
  EXPECT_TRUE(backend.requestsTo("users/loginV3").isEmpty());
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
  EXPECT_TRUE(fixture.find<QWidget>("login_progress")->isHidden());
  EXPECT_FALSE(fixture.find<QWidget>("login_button")->isHidden());
}

TEST_F(EmailLoginScreenTest, TheFormFitsTheWindowInBothReadingDirections) {
  const QString folder = qEnvironmentVariable("VELMORA_SCREENSHOTS");
  for (const auto& [language, dark] : {std::pair{"en", false}, std::pair{"ar", true}}) {
    SCOPED_TRACE(language);
    ScreenFixture where(language, dark);
    auto* screen = new EmailLoginScreen(getIt<LoginUseCase>());
    QCoro::Task<AppNavigator::MaybeResult> pushing = AppNavigator(where.screen).push(screen);
    ScreenFixture::settle();
    const QRect window = where.window.rect();
    for (const char* name : {"login_nick_or_email", "login_password", "login_button",
                             "login_forgot_password"}) {
      SCOPED_TRACE(name);
      const QWidget* part = where.find<QWidget>(name);
      ASSERT_TRUE(part);
      const QRect placed(part->mapTo(&where.window, QPoint(0, 0)), part->size());
      EXPECT_TRUE(window.contains(placed));
      EXPECT_EQ(part->layoutDirection(),
                QString(language) == "ar" ? Qt::RightToLeft : Qt::LeftToRight);
    }
    if (!folder.isEmpty()) {
      QDir().mkpath(folder);
      where.window.grab().save(QDir(folder).filePath(QString("email_login_screen_%1.png").arg(language)));
    }
    AppNavigator(screen).pop(std::nullopt);
    ScreenFixture::settle();
  }
}

}  // namespace
