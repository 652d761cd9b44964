/*
 * Drives the questionnaire's call-back page and its confirmation through their widgets, against a
 * backend that the tests can make fail or hold a request. A typical test opens the page, types
 * into the fields by object name, submits and then checks the requests, the dialogs and the
 * callback counts. Submitting runs as a detached task, so results that come after a wait are
 * polled for with a time limit.
 */
#include "quitter/usecase/cravings/ssb/ssb_form_page.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>

#include "common/widget/text/app_text_with_link.h"
#include "quitter/usecase/cravings/cravings_test_support.h"
#include "quitter/usecase/cravings/setup_cravings.h"
#include "quitter/usecase/cravings/ssb/ssb_success_page.h"
#include "quitter/usecase/onboarding/api/next_button.h"

namespace {

// What the questionnaire learns from the page: how often each of its callbacks ran.
struct SsbPageCalls {
  int sent = 0;
  int forward = 0;
  int back = 0;
};

// Adds the page, its callback counters and the cravings setup to the shared form fixture.
class SsbPageTest : public SsbFormTest {
 protected:
  void SetUp() override {
    SsbFormTest::SetUp();
    setupCravings();
  }

  // The callbacks capture the fixture, not the page, so they still count correctly after a test
  // deletes the page.
  SsbFormPage* openForm(bool isLast = false) {
    auto* page = new SsbFormPage([this] { ++calls.sent; }, [this] { ++calls.forward; },
                                 [this] { ++calls.back; }, isLast);
    show(page);
    return page;
  }

  // The phone is in international form with spaces and the e-mail has spaces around it, so a test
  // can see what sending does to each: the phone arrives as 0612345678, the e-mail unchanged.
  void fillValidForm() {
    type("ssb_form_name", "Anna");
    type("ssb_form_phone", "+31 6 1234 5678");
    type("ssb_form_email", " anna@example.nl ");
  }

  void submit() {
    // The page's object name sits on the outer NextButton; the part to click is its inner child.
    fixture.click(fixture.find<QWidget>("ssb_form_submit")->findChild<QWidget*>("next_button"));
  }

  // Joins all labels of a dialog, so a test can look for a text without knowing which label holds
  // it.
  static QString dialogText(QWidget* dialog) {
    QStringList texts;
    for (QLabel* label : dialog->findChildren<QLabel*>()) texts << label->text();
    return texts.join(" | ");
  }

  SsbPageCalls calls;
};

// Three spaces stand for an empty name, with phone and e-mail valid, so the name is the one fault.
// It must show twice: in the dialog and at the field itself.
TEST_F(SsbPageTest, AnEmptyNameShowsTheFormIssuesAndSendsNothing) {
  SsbFormPage* page = openForm();
  type("ssb_form_name", "   ");
  type("ssb_form_phone", "0612345678");
  type("ssb_form_email", "anna@example.nl");
  submit();
  ASSERT_TRUE(QTest::qWaitFor([&] { return fixture.find<QWidget>("error_dialog"); }, 2000));
  const QString shown = dialogText(fixture.find<QWidget>("error_dialog"));
  EXPECT_TRUE(shown.contains(fixture.texts->ssb_form_issues_title())) << shown.toStdString();
  EXPECT_TRUE(shown.contains(fixture.texts->ssb_form_issues_missing_name())) << shown.toStdString();
  EXPECT_EQ(fixture.find<AppTextFormField>("ssb_form_name")->errorText(),
            fixture.texts->ssb_form_name_missing());
  // Lets pending work finish first, so that a request sent late would still be noticed.
  fixture.settle();
  EXPECT_TRUE(backend.requestsTo("stichtingstopbewust").isEmpty());
  EXPECT_EQ(calls.sent, 0);
  EXPECT_FALSE(page->successPage());
}

// An untouched field and an address without a top level each get their own message. No polling is
// needed, as validation comes before the first wait in submit().
TEST_F(SsbPageTest, TheEmailFieldTellsAMissingAddressFromAMalformedOne) {
  openForm();
  type("ssb_form_name", "Anna");
  type("ssb_form_phone", "0612345678");
  submit();
  EXPECT_EQ(fixture.find<AppTextFormField>("ssb_form_email")->errorText(),
            fixture.texts->type_email());
  type("ssb_form_email", "anna@example");
  submit();
  EXPECT_EQ(fixture.find<AppTextFormField>("ssb_form_email")->errorText(),
            fixture.texts->error_email_wrong_formation());
  EXPECT_TRUE(backend.requestsTo("stichtingstopbewust").isEmpty());
}

TEST_F(SsbPageTest, ASentRequestTurnsThePageIntoItsConfirmationAndTellsTheQuestionnaire) {
  SsbFormPage* page = openForm();
  fillValidForm();
  // Index 0 is the item without a preference, so index 1 is the first window, sent as 09:00-11:00.
  fixture.find<QComboBox>("ssb_call_time_combo")->setCurrentIndex(1);
  submit();
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return page->successPage() && page->successPage()->isVisible(); }, 5000));
  const auto requests = backend.requestsTo("stichtingstopbewust");
  ASSERT_EQ(requests.size(), 1);
  EXPECT_EQ(requests[0].formValue("name"), "Anna");
  EXPECT_EQ(requests[0].formValue("phone"), "0612345678");
  EXPECT_EQ(requests[0].formValue("email"), " anna@example.nl ");
  EXPECT_EQ(requests[0].formValue("locale"), "en");
  EXPECT_EQ(requests[0].formValue("preferredCallTime"), "09:00-11:00");
  EXPECT_EQ(calls.sent, 1);
  EXPECT_FALSE(fixture.find<QWidget>("ssb_form_view")->isVisible());
  EXPECT_TRUE(services->analytics->eventNames().contains("ssb_form_submitted"));

  // The confirmation moves on with the page's own actions and label.
  SsbSuccessPage* success = page->successPage();
  EXPECT_EQ(success->nextButton()->shownLabel(), "Next");
  // The page was opened with isLast false, so the label goes from Next to Finish only if the page
  // passes the change on to the confirmation already shown.
  page->setIsLast(true);
  EXPECT_EQ(success->nextButton()->shownLabel(), "Finish");
  fixture.click(success->nextButton()->findChild<QWidget*>("next_button"));
  fixture.click(success->findChild<QWidget*>("onboarding_back_button"));
  EXPECT_EQ(calls.forward, 1);
  EXPECT_EQ(calls.back, 1);
}

// The first answer is a 503, and the dialog's button sends the request again. That makes two
// requests but one call of the callback, which must not run for the failed try.
TEST_F(SsbPageTest, ARetriedRequestThatGoesThroughCountsOnce) {
  SsbFormPage* page = openForm();
  fillValidForm();
  backend.answerNextStatus("stichtingstopbewust", 503);
  submit();
  ASSERT_TRUE(QTest::qWaitFor([&] { return fixture.find<QWidget>("error_dialog_button"); }, 5000));
  EXPECT_EQ(calls.sent, 0);
  fixture.click(fixture.find<QWidget>("error_dialog_button"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return page->successPage(); }, 5000));
  EXPECT_EQ(backend.requestsTo("stichtingstopbewust").size(), 2);
  EXPECT_EQ(calls.sent, 1);
}

TEST_F(SsbPageTest, ARequestThatGoesThroughAfterThePageWentStillTellsTheQuestionnaire) {
  SsbFormPage* page = openForm();
  // Counted before submitting, so the last check shows that no dialog stays behind.
  const int routes = fixture.navigator->routeCount();
  fillValidForm();
  backend.holdNext("stichtingstopbewust");
  submit();
  ASSERT_TRUE(QTest::qWaitFor([&] { return backend.heldCount() == 1; }, 5000));
  // Deleted while the request is held, which leaves submit() waiting without its page. The
  // callback is still reached because submit() copied it before the wait.
  delete page;
  backend.releaseHeld();
  ASSERT_TRUE(QTest::qWaitFor([&] { return calls.sent == 1; }, 5000));
  // The loading dialog went with the request.
  EXPECT_EQ(fixture.navigator->routeCount(), routes);
}

// Closes the error dialog without pressing its retry button, so submit() ends with false: no
// confirmation, no callback, and the form keeps its input.
TEST_F(SsbPageTest, AFailedRequestThatIsGivenUpStaysOnTheForm) {
  SsbFormPage* page = openForm();
  fillValidForm();
  backend.answerNextStatus("stichtingstopbewust", 503);
  submit();
  ASSERT_TRUE(QTest::qWaitFor([&] { return fixture.find<QWidget>("error_dialog"); }, 5000));
  fixture.navigator->pop(std::nullopt);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !fixture.find<QWidget>("error_dialog"); }, 2000));
  fixture.settle();
  EXPECT_FALSE(page->successPage());
  EXPECT_TRUE(fixture.find<QWidget>("ssb_form_view")->isVisible());
  EXPECT_EQ(calls.sent, 0);
  // What was typed is still there for another try.
  EXPECT_EQ(fixture.find<AppTextFormField>("ssb_form_name")->text(), "Anna");
}

TEST_F(SsbPageTest, MaybeLaterMovesOnAndTheBackButtonGoesBackWithoutSending) {
  openForm();
  fixture.click(fixture.find<QWidget>("ssb_form_later"));
  fixture.click(fixture.find<QWidget>("onboarding_back_button"));
  EXPECT_EQ(calls.forward, 1);
  EXPECT_EQ(calls.back, 1);
  EXPECT_TRUE(backend.requestsTo("stichtingstopbewust").isEmpty());
}

// Emits the link's signal directly instead of clicking on the text, so the test does not depend on
// where the link is laid out.
TEST_F(SsbPageTest, TheTermsLinkOpensThePrivacyStatement) {
  openForm();
  emit fixture.find<AppTextWithLink>("ssb_form_tos")->linkActivated("0");
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return fixture.find<QWidget>("long_text_success_dialog"); }, 2000));
}

// Builds the confirmation by itself with a fixed number, so the result does not depend on the
// build's settings.
TEST_F(SsbPageTest, TheConfirmationNamesTheNumberInBoldAndAddsItToTheContacts) {
  auto* page = new SsbSuccessPage([this] { ++calls.forward; }, [this] { ++calls.back; }, true,
                                  "+31 88 123 4567");
  show(page);
  auto* body = page->findChild<RichTextLabel*>("ssb_success_body");
  ASSERT_TRUE(body);
  QStringList bold;
  for (const MarkedText::Span& span : body->spans()) {
    if (span.kind == MarkedText::Kind::bold) bold << span.text;
  }
  // Comparing the whole list also proves that nothing else in the text is bold.
  EXPECT_EQ(bold, QStringList{"+31 88 123 4567"});
  EXPECT_EQ(page->nextButton()->shownLabel(), "Finish");

  fixture.click(page->findChild<QWidget*>("ssb_success_add_to_contacts"));
  // Saving hands a local .vcf file to the URL opener, and the analytics event follows once that is
  // done.
  ASSERT_TRUE(QTest::qWaitFor([&] { return services->urlOpener->calls.size() == 1; }, 2000));
  EXPECT_TRUE(services->urlOpener->calls[0].url.toLocalFile().endsWith(".vcf"))
      << services->urlOpener->calls[0].url.toString().toStdString();
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return services->analytics->eventNames().contains("ssb_contact_saved"); }, 2000));
  // Saving the contact leaves the user on the confirmation.
  EXPECT_EQ(calls.forward, 0);
}

// Without a number there is nothing to show or save, so both the text naming it and the contact
// button are absent, while the way forward remains.
TEST_F(SsbPageTest, WithoutTheFoundationsNumberTheConfirmationOffersNoContact) {
  auto* page = new SsbSuccessPage([] {}, [] {}, false, QString());
  show(page);
  EXPECT_FALSE(page->findChild<QWidget*>("ssb_success_body"));
  EXPECT_FALSE(page->findChild<QWidget*>("ssb_success_add_to_contacts"));
  EXPECT_EQ(page->nextButton()->shownLabel(), "Next");
}

}  // namespace
