/*
 * Drives the dashboard through its widgets against a fake back end: the tests click, type, answer
 * the question and read the dialogs and toasts. They check both what the moderator sees and what
 * the back end received. Actions run detached from the click, so the helpers poll for up to five
 * seconds and do not expect a result at once. The fixture acts as a moderator unless a test
 * switches to another member.
 */
#include "quitter/usecase/moderation/dashboard/advanced_admin_dashboard_screen.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "common/navigation/route.h"
#include "common/widget/text/app_text_form_field.h"
#include "quitter/usecase/moderation/moderation_test_support.h"
#include "testing/common/screen_fixture.h"
#include "testing/log_capture.h"

namespace {

class DashboardTest : public ModerationTest {
 protected:
  // The base set-up has to come first, as the members are added to what it prepares. `bo` is there
  // to be acted on; `mod`, added with the flag, is the one acting.
  void SetUp() override {
    ModerationTest::SetUp();
    addMember("bo");
    actAs(addMember("mod", true));
  }

  void open(ScreenFixture& f) {
    f.navigator->push(std::make_unique<Route>(
        new AdvancedAdminDashboardScreen(getIt<VelmoraApiClient>()), RouteSettings{}));
    ScreenFixture::settle();
  }
  static void type(ScreenFixture& f, const QString& field, const QString& text) {
    // The keys go to the inner editor and add to the text already there, so a test that types
    // twice relies on the field having been emptied in between.
    QTest::keyClicks(f.find<AppTextFormField>(field)->editor(), text);
    ScreenFixture::settle();
  }
  static QString fieldText(ScreenFixture& f, const QString& field) {
    return f.find<AppTextFormField>(field)->text();
  }
  // Toasts stay a while: any of those shown may be the one.
  static bool toastShown(ScreenFixture& f, const QString& text) {
    return QTest::qWaitFor([&] {
      for (QLabel* shown : f.window.findChildren<QLabel*>("toast")) {
        if (shown->text() == text) return true;
      }
      return false;
    }, 5000);
  }
  static void answer(ScreenFixture& f, bool yes) {
    const QString button = yes ? "two_options_dialog_confirm" : "two_options_dialog_cancel";
    // A failed ASSERT leaves just this helper, not the calling test, which goes on to its own
    // checks.
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.find<QWidget>(button); }, 5000));
    f.click(f.find<QWidget>(button));
  }
  static QString question(ScreenFixture& f) {
    // Title and text are joined into one string so that a single comparison covers both; a label
    // that is not found gives an empty part.
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.find<QWidget>("two_options_dialog"); }, 5000))
        << "no question came up";
    auto* title = f.find<QLabel>("dialog_title");
    auto* body = f.find<QLabel>("dialog_content");
    return (title ? title->text() : QString()) + " | " + (body ? body->text() : QString());
  }
  static QString successMessage(ScreenFixture& f) {
    QLabel* message = nullptr;
    // The polling lambda stores the label it finds. After a timeout `message` is still null, so
    // the caller gets an empty text and not a crash.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return (message = f.find<QLabel>("api_response_success_message")) != nullptr; },
        5000))
        << "no success message came up";
    return message ? message->text() : QString();
  }
};

TEST_F(DashboardTest, ApproveChecksItsFieldAndSendsItAsTheEmailAsTyped) {
  ScreenFixture f;
  open(f);
  // The field is still empty, so the run must end at the check, before any question.
  f.click(f.find<QWidget>("dashboard_approve"));
  EXPECT_TRUE(toastShown(f, "Missing data: email"));
  EXPECT_EQ(f.find<QWidget>("two_options_dialog"), nullptr);
  // The outer spaces have to survive everywhere: they make the double space before "bo" in the
  // question and must be in the query too.
  type(f, "dashboard_account", " bo ");
  f.click(f.find<QWidget>("dashboard_approve"));
  EXPECT_EQ(question(f),
            "Confirm approve user? | Are you sure you want to approve the user with the email  bo ?");
  answer(f, true);
  // `first()` below needs at least one recorded request, so a timeout has to end the test here.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !backend.requestsTo("admin/approve").isEmpty(); }, 5000));
  EXPECT_EQ(backend.requestsTo("admin/approve").first().queryValue("email"), " bo ");
  // No account has that address: the back end answers blank.
  EXPECT_TRUE(toastShown(f, "Error approving the user  bo "));
  EXPECT_EQ(fieldText(f, "dashboard_account"), " bo ") << "a failure keeps the field";
}

TEST_F(DashboardTest, ANewPasswordIsShownOnlyInItsDialogAndNeverLogged) {
  moderation.nextGeneratedPassword = "123456";
  // Capturing begins before the screen is built, so the whole run is covered by the check at the
  // end.
  LogCapture log;
  ScreenFixture f;
  open(f);
  type(f, "dashboard_account", "bo");
  f.click(f.find<QWidget>("dashboard_new_password"));
  answer(f, true);
  EXPECT_EQ(successMessage(f), "New password: 123456");
  // The label allows selection by keyboard as well; the mask keeps the mouse flag alone for the
  // comparison.
  EXPECT_EQ(f.find<QLabel>("api_response_success_message")->textInteractionFlags() &
                Qt::TextSelectableByMouse,
            Qt::TextSelectableByMouse);
  // No wait is needed: the completion runs before the success dialog, so the field is empty once
  // the message is there.
  EXPECT_TRUE(fieldText(f, "dashboard_account").isEmpty()) << "done empties the field";
  EXPECT_FALSE(log.text().contains("123456")) << log.text().toStdString();
}

TEST_F(DashboardTest, TokenDeletionShowsTheReplyAndABlankOneFails) {
  ScreenFixture f;
  open(f);
  type(f, "dashboard_account", "bo");
  f.click(f.find<QWidget>("dashboard_delete_tokens"));
  answer(f, true);
  EXPECT_EQ(successMessage(f), "2 tokens deleted");
  // The first success emptied the field. Without typing again, the second click would end at the
  // toast for a missing nick.
  type(f, "dashboard_account", "bo");
  // Three spaces trim to nothing, so this counts as a failure in spite of the 200 status.
  backend.answerNext("admin/resetfcm", FakeBackend::Reply{200, "   ", {}});
  f.click(f.find<QWidget>("dashboard_delete_tokens"));
  answer(f, true);
  EXPECT_TRUE(toastShown(f, "Error deleting the push tokens"));
  EXPECT_EQ(fieldText(f, "dashboard_account"), "bo");
}

TEST_F(DashboardTest, TheMentionPushChecksTheAuthorFirstAndEmptiesBothFieldsWhenSent) {
  ScreenFixture f;
  open(f);
  f.click(f.find<QWidget>("dashboard_mention_push"));
  EXPECT_TRUE(toastShown(f, "Missing data: author"));
  for (QLabel* shown : f.window.findChildren<QLabel*>("toast")) {
    EXPECT_NE(shown->text(), "Missing data: target") << "the author is checked first";
  }
  EXPECT_TRUE(backend.requestsTo("admin/pushFcm").isEmpty());
  type(f, "dashboard_author", "ana");
  type(f, "dashboard_destination", "bo");
  f.click(f.find<QWidget>("dashboard_mention_push"));
  EXPECT_EQ(question(f),
            "Confirm send a mention push? | Are you sure you want to send a mention push from ana to bo?");
  answer(f, true);
  // The empty author field shows that the completion has run. It empties the destination in the
  // same call, so the next check needs no wait.
  ASSERT_TRUE(QTest::qWaitFor([&] { return fieldText(f, "dashboard_author").isEmpty(); }, 5000));
  EXPECT_TRUE(fieldText(f, "dashboard_destination").isEmpty());
  EXPECT_EQ(moderation.mentionPushes, (QList<QPair<QString, QString>>{{"ana", "bo"}}));
}

TEST_F(DashboardTest, ClearTheCacheAsksWithoutAQuestionMarkAndSendsNoParameters) {
  ScreenFixture f;
  open(f);
  f.click(f.find<QWidget>("dashboard_clear_cache"));
  EXPECT_EQ(question(f), "Confirm clear cache | Are you sure you want to clear the cache?");
  // Refusing first and confirming later proves that the one clear counted at the end came from the
  // second run.
  answer(f, false);
  ScreenFixture::settle();
  EXPECT_EQ(moderation.cacheClears, 0) << "anything but yes ends it";
  f.click(f.find<QWidget>("dashboard_clear_cache"));
  answer(f, true);
  ASSERT_TRUE(QTest::qWaitFor([&] { return moderation.cacheClears == 1; }, 5000));
  const QStringList sent = backend.requestsTo("admin/cache").first().queryKeys();
  // Just the dashboard's own parameter names are ruled out; other keys in the query are no
  // failure.
  for (const QString& key : sent) {
    EXPECT_FALSE(key == "targetNick" || key == "email" || key == "authorNick") << key.toStdString();
  }
}

TEST_F(DashboardTest, TheDebugPushSaysItWasSent) {
  ScreenFixture f;
  open(f);
  f.click(f.find<QWidget>("dashboard_debug_push"));
  answer(f, true);
  // This toast comes from the action's completion, not from `launch` itself, which reports a
  // success with its dialog.
  EXPECT_TRUE(toastShown(f, "Debug push sent!"));
  EXPECT_EQ(moderation.debugPushes, 1);
}

TEST_F(DashboardTest, AMemberWhoIsNoModeratorIsRefused) {
  actAs(addMember("ana"));
  ScreenFixture f;
  open(f);
  // As rich text this nick would appear as a bold "bo" without its tags. The question and the
  // toast must show the tags as typed.
  type(f, "dashboard_account", "<b>bo</b>");
  f.click(f.find<QWidget>("dashboard_disable"));
  EXPECT_EQ(f.find<QLabel>("dialog_content")->textFormat(), Qt::PlainText);
  answer(f, true);
  EXPECT_TRUE(toastShown(f, "Error disabling the user <b>bo</b>"));
  for (QLabel* shown : f.window.findChildren<QLabel*>("toast")) {
    EXPECT_EQ(shown->textFormat(), Qt::PlainText) << "a nick is never read as markup";
  }
  // The dashboard still opens and sends for this member; the refusal is the back end's. Hence one
  // request is recorded, but no nick is disabled.
  EXPECT_EQ(backend.requestsTo("admin/disableUser").size(), 1);
  EXPECT_TRUE(moderation.disabledNicks.isEmpty());
}

}  // namespace
