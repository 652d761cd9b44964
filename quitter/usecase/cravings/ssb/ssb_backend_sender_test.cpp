/*
 * Runs SsbBackendSender against a fake back end and a real screen, checking the request sent, the
 * cleared fields, the counted event and the dialogs. The tests drive the coroutine in two ways:
 * waitForTask runs it to its end, while the retry and deletion tests start it and step in while it
 * is suspended.
 */
#include "quitter/usecase/cravings/ssb/ssb_backend_sender.h"

#include <gtest/gtest.h>

#include <QLineEdit>

#include "common/infrastructure/http/velmora_api_client.h"
#include "quitter/usecase/cravings/cravings_test_support.h"
#include "testing/common/backend_test.h"
#include "testing/common/screen_fixture.h"
#include "testing/wait_for_task.h"

namespace {

class SsbBackendSenderTest : public BackendTest {
 protected:
  void SetUp() override {
    BackendTest::SetUp();
    services = std::make_unique<CravingsTestServices>();
    for (QLineEdit* field : {&name, &phone, &email}) fixture.screen->layout()->addWidget(field);
    name.setText("Anna de Vries");
    phone.setText("+31 6 1234 5678");
    email.setText("anna@example.nl");
  }

  QCoro::Task<bool> send(std::optional<SsbCallTime> callTime) {
    return sender.sendSsbDataToBackend(fixture.screen, &name, &phone, &email, callTime, "nl");
  }

  std::unique_ptr<CravingsTestServices> services;
  ScreenFixture fixture;
  // Declared after fixture so that they are destroyed before it: the layout makes them children of
  // the screen, which would otherwise try to delete objects that are not on the heap.
  QLineEdit name, phone, email;
  SsbBackendSender sender{std::make_shared<VelmoraApiClient>(settings())};
};

TEST_F(SsbBackendSenderTest, SendsTheFieldsInOrderWithTheNationalNumberAndNoCredentials) {
  // Signing in gives the missing Authorization header below its meaning; signed out, its absence
  // would prove little.
  signIn();
  EXPECT_TRUE(waitForTask(send(std::nullopt)));

  const auto requests = backend.requestsTo("stichtingstopbewust");
  ASSERT_EQ(requests.size(), 1);
  const FakeBackend::Request& request = requests[0];
  EXPECT_EQ(request.method, "POST");
  EXPECT_FALSE(request.header("Authorization"));
  // Only the first four keys are compared, so others may follow them.
  EXPECT_EQ(request.formKeys().mid(0, 4), (QList<QString>{"name", "phone", "email", "locale"}));
  EXPECT_FALSE(request.formKeys().contains("preferredCallTime"));
  EXPECT_EQ(request.formValue("name"), "Anna de Vries");
  // The typed "+31 6 1234 5678" loses its spaces, and +31 becomes a leading 0.
  EXPECT_EQ(request.formValue("phone"), "0612345678");
  EXPECT_EQ(request.formValue("email"), "anna@example.nl");
  EXPECT_EQ(request.formValue("locale"), "nl");
  // Success clears the form and is counted.
  EXPECT_TRUE(name.text().isEmpty());
  EXPECT_TRUE(phone.text().isEmpty());
  EXPECT_TRUE(email.text().isEmpty());
  EXPECT_EQ(services->analytics->eventNames(), QStringList{"ssb_form_submitted"});
  // The loading dialog is gone.
  EXPECT_EQ(fixture.topPage(), fixture.screen);
}

TEST_F(SsbBackendSenderTest, AChosenCallTimeGoesWithTheRequest) {
  EXPECT_TRUE(waitForTask(send(SsbCallTime::from19to21)));
  EXPECT_EQ(backend.requestsTo("stichtingstopbewust").value(0).formValue("preferredCallTime"),
            "19:00-21:00");
}

TEST_F(SsbBackendSenderTest, ANumberThatDoesNotNormaliseIsSentAsTyped) {
  // No national form exists for this text, so the sender falls back to what was typed.
  phone.setText("12 34");
  EXPECT_TRUE(waitForTask(send(std::nullopt)));
  EXPECT_EQ(backend.requestsTo("stichtingstopbewust").value(0).formValue("phone"), "12 34");
}

TEST_F(SsbBackendSenderTest, ARetryThatSucceedsAnswersTrueToTheFirstCaller) {
  // Only the next answer fails, so the retry gets through.
  backend.answerNextStatus("stichtingstopbewust", 500);
  std::optional<bool> result;
  // The lambda is kept in a variable because its coroutine reaches the captures through it after
  // each suspension; a temporary would be gone by then.
  auto body = [&]() -> QCoro::Task<> { result = co_await send(std::nullopt); };
  auto running = body();
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return fixture.find<QWidget>("error_dialog_button") != nullptr; }, 5000));
  EXPECT_FALSE(result);
  EXPECT_EQ(name.text(), "Anna de Vries");  // kept for the retry

  fixture.click(fixture.find<QWidget>("error_dialog_button"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 5000));
  EXPECT_TRUE(*result);
  // Two requests but one event: the failed attempt is not counted.
  EXPECT_EQ(backend.requestsTo("stichtingstopbewust").size(), 2);
  EXPECT_EQ(services->analytics->eventNames(), QStringList{"ssb_form_submitted"});
  ASSERT_TRUE(QTest::qWaitFor([&] { return fixture.topPage() == fixture.screen; }, 5000));
}

TEST_F(SsbBackendSenderTest, TheLoadingDialogClosesWhenTheAskingWidgetGoesDuringTheRequest) {
  auto* asking = new QWidget;
  fixture.screen->layout()->addWidget(asking);
  backend.holdNext("stichtingstopbewust");
  std::optional<bool> result;
  auto body = [&]() -> QCoro::Task<> {
    result = co_await sender.sendSsbDataToBackend(asking, &name, &phone, &email, std::nullopt,
                                                  "nl");
  };
  auto running = body();
  // Waiting until the request is held makes sure the widget is deleted while the sender is
  // suspended.
  ASSERT_TRUE(QTest::qWaitFor([&] { return backend.heldCount() == 1; }, 5000));
  // Shows that the loading dialog is open; otherwise the final check would pass without anything
  // having closed.
  ASSERT_NE(fixture.topPage(), fixture.screen);

  delete asking;
  backend.releaseHeld();
  ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 5000));
  EXPECT_TRUE(*result);
  EXPECT_EQ(fixture.topPage(), fixture.screen);
}

}  // namespace
