/*
 * Drives the report, report-sent, muted-users and banned-notice screens through real clicks and
 * key presses in a test window. Each test pushes a screen on the fixture's navigator, acts on
 * widgets found by object name, and then checks the screen, the requests the fake backend received
 * or the reports the moderation side recorded. Requests and dialogs come up asynchronously, so the
 * helpers poll with a time limit instead of checking once. The registry's use case and its store
 * of reported ids are shared by the windows of one test, which is why message ids matter here.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "common/navigation/route.h"
#include "common/widget/button/app_button.h"
#include "common/widget/text/app_text_form_field.h"
#include "quitter/usecase/moderation/circle_picture.h"
#include "quitter/usecase/moderation/moderation_test_support.h"
#include "quitter/usecase/moderation/report/muted_users_screen.h"
#include "quitter/usecase/moderation/report/report_message_screen.h"
#include "quitter/usecase/moderation/report/report_message_use_case.h"
#include "quitter/usecase/moderation/report/report_submitted_screen.h"
#include "quitter/usecase/moderation/report/reported_user_banned_screen.h"
#include "testing/common/screen_fixture.h"

namespace {

class ReportScreensTest : public ModerationTest {
 protected:
  // The second nick holds markup, so a label that read it as rich text would show something other
  // than the expected text.
  void SetUp() override {
    ModerationTest::SetUp();
    actAs(addMember("ana"));
    addMember("<b>bo</b>");
  }

  // The id matters only to tests that report more than one message or report the same one twice.
  ReportMessageScreen* openReport(ScreenFixture& f, qint64 messageId = 42) {
    auto* screen = new ReportMessageScreen("<b>bo</b>", messageId, "<i>hi</i> there",
                                           getIt<ReportMessageUseCase>());
    f.navigator->push(std::make_unique<Route>(screen, RouteSettings{}));
    ScreenFixture::settle();
    return screen;
  }
  static void chooseReason(ScreenFixture& f, ReportReason reason) {
    // The reason tiles are named after the number of their enum value.
    f.click(f.find<QWidget>(QStringLiteral("report_reason_%1").arg(static_cast<int>(reason))));
  }
  static void typeComment(ScreenFixture& f, const QString& text) {
    // Keys go to the inner editor, after whatever it already holds: nothing is cleared between two
    // calls.
    QTest::keyClicks(f.find<AppTextFormField>("report_comment")->editor(), text);
    ScreenFixture::settle();
  }
  static bool sendEnabled(ScreenFixture& f) { return f.find<QWidget>("report_send")->isEnabled(); }
  bool waitForReports(int count) {
    // Waits for the exact number; if more requests than that have arrived, the wait runs out and
    // returns false.
    return QTest::qWaitFor([&] { return backend.requestsTo("users/report").size() == count; }, 5000);
  }
  static bool waitForTop(ScreenFixture& f, const QString& name) {
    // The name may belong to the page itself or to a widget inside it, so both are tried.
    return QTest::qWaitFor([&] { return f.topPage()->findChild<QWidget*>(name) != nullptr ||
                                        f.topPage()->objectName() == name; },
                           5000);
  }
  static QString snackBarText(ScreenFixture& f) {
    // Assigned inside the polling condition, so the label that ended the wait is the one read
    // below.
    QLabel* text = nullptr;
    // ASSERT_TRUE cannot be used in a function that returns a value; the expectation records the
    // failure and the empty string returned then fails the caller's comparison.
    EXPECT_TRUE(QTest::qWaitFor([&] { return (text = f.find<QLabel>("snack_bar_text")) != nullptr; },
                                5000))
        << "no snack bar came up";
    return text ? text->text() : QString();
  }
};

TEST_F(ReportScreensTest, TheReportButtonWaitsForAReasonAndForAWordUnderSomethingElse) {
  ScreenFixture f;
  openReport(f);
  EXPECT_FALSE(sendEnabled(f));
  EXPECT_FALSE(f.find<QWidget>("report_comment")->isVisible());
  // Any reason but somethingElse is enough by itself and leaves the comment field hidden.
  chooseReason(f, ReportReason::harassment);
  EXPECT_TRUE(sendEnabled(f));
  chooseReason(f, ReportReason::somethingElse);
  EXPECT_TRUE(f.find<QWidget>("report_comment")->isVisible());
  // Enabled a moment ago for harassment, the button must go back to disabled, because this reason
  // also needs a comment.
  EXPECT_FALSE(sendEnabled(f));
  typeComment(f, "   ");
  EXPECT_FALSE(sendEnabled(f)) << "spaces are no comment";
  // The field now holds three spaces and an x, which trims to a single character.
  typeComment(f, "x");
  EXPECT_TRUE(sendEnabled(f));
}

TEST_F(ReportScreensTest, ACommentIsSentTrimmedAndOnlyUnderSomethingElse) {
  {
    // The inner scope closes the first window before the second opens; the backend keeps counting
    // across both.
    ScreenFixture f;
    openReport(f, 1);
    chooseReason(f, ReportReason::somethingElse);
    typeComment(f, "  spam bot  ");
    f.click(f.find<QWidget>("report_send"));
    ASSERT_TRUE(waitForReports(1));
    EXPECT_EQ(backend.requestsTo("users/report")[0].queryValue("comment"), "spam bot");
  }
  ScreenFixture f;
  // A new id is needed: reporting message 1 again would finish without a request, and the wait for
  // two requests would run out.
  openReport(f, 2);
  chooseReason(f, ReportReason::somethingElse);
  typeComment(f, "left behind");
  // The text typed above stays in a field that is now hidden; the request must leave it out.
  chooseReason(f, ReportReason::sellingOrAdvertising);
  f.click(f.find<QWidget>("report_send"));
  ASSERT_TRUE(waitForReports(2));
  const FakeBackend::Request second = backend.requestsTo("users/report")[1];
  EXPECT_EQ(second.queryValue("reason"), "sellingOrAdvertising");
  EXPECT_FALSE(second.queryValue("comment").has_value());
}

TEST_F(ReportScreensTest, ASentReportIsReplacedByTheReportSentScreen) {
  ScreenFixture f;
  openReport(f);
  // What people wrote is shown as written, never as markup.
  auto* nick = f.find<QLabel>("report_message_nick");
  // The handle is an @ followed by the nick, tags included.
  EXPECT_EQ(nick->text(), "@<b>bo</b>");
  EXPECT_EQ(nick->textFormat(), Qt::PlainText);
  EXPECT_EQ(f.find<QLabel>("report_message_text")->textFormat(), Qt::PlainText);
  chooseReason(f, ReportReason::harassment);
  f.click(f.find<QWidget>("report_send"));
  ASSERT_TRUE(waitForTop(f, "report_submitted_screen"));
  // Going back from the report-sent screen must not lead to a form for a report already sent.
  EXPECT_EQ(f.find<QWidget>("report_message_screen"), nullptr) << "not kept in the back stack";
  ASSERT_EQ(moderation.reports().size(), 1);
  // The recorded report spells the reason in capitals, while the request's query carries it in
  // camel case, such as sellingOrAdvertising.
  EXPECT_EQ(moderation.reports()[0].reason, "HARASSMENT");
  EXPECT_EQ(moderation.reports()[0].reporterNick, "ana");
  EXPECT_EQ(f.find<QLabel>("report_submitted_mute_body")->text(),
            "In the meantime, you can stop seeing @<b>bo</b>'s messages. They won't know about it.");
}

TEST_F(ReportScreensTest, AMessageReportedBeforeMovesOnWithoutARequest) {
  // Puts id 42 into the store without a screen; the screen opened below uses the same store
  // through the registry.
  waitForTask(getIt<ReportMessageUseCase>()->launch("<b>bo</b>", 42, ReportReason::harassment,
                                                    std::nullopt));
  ScreenFixture f;
  openReport(f, 42);
  // Another reason than the first time makes no difference, since the store is asked by message id
  // alone.
  chooseReason(f, ReportReason::sexualOrViolent);
  f.click(f.find<QWidget>("report_send"));
  ASSERT_TRUE(waitForTop(f, "report_submitted_screen"));
  // Still the one request from the setup call, though the screen moved on as after a fresh report.
  EXPECT_EQ(backend.requestsTo("users/report").size(), 1);
}

TEST_F(ReportScreensTest, OfflineOffersARetryThatSendsTheSameReason) {
  ScreenFixture f;
  openReport(f);
  chooseReason(f, ReportReason::encouragingSmoking);
  // Only the next request is lost, so the retry gets through.
  backend.dropNext("users/report");
  f.click(f.find<QWidget>("report_send"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.find<QWidget>("error_dialog_button"); }, 5000));
  // The button has to be usable again while the dialog is still open, otherwise the next step
  // could not choose another reason and tell a kept one from a newly read one.
  EXPECT_TRUE(sendEnabled(f)) << "no longer busy";
  chooseReason(f, ReportReason::harassment);  // under the dialog: the retry keeps its reason
  f.click(f.find<QWidget>("error_dialog_button"));
  ASSERT_TRUE(waitForTop(f, "report_submitted_screen"));
  ASSERT_EQ(moderation.reports().size(), 1);
  // The reason of the first attempt, not the harassment chosen since.
  EXPECT_EQ(moderation.reports()[0].reason, "ENCOURAGING_SMOKING");
}

TEST_F(ReportScreensTest, AFailureCodeShowsTheErrorDialogWithARetry) {
  ScreenFixture f;
  openReport(f);
  chooseReason(f, ReportReason::harassment);
  // One answer of 500; the request made by the retry is answered normally.
  backend.answerNextStatus("users/report", 500);
  f.click(f.find<QWidget>("report_send"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.find<QWidget>("error_dialog"); }, 5000));
  EXPECT_EQ(f.find<QLabel>("dialog_title")->text(), "Whoops!");
  f.click(f.find<QWidget>("error_dialog_button"));
  ASSERT_TRUE(waitForTop(f, "report_submitted_screen"));
  // The failed attempt left no report and no stored id; a stored id would have made the retry skip
  // its request and this count would be 0.
  EXPECT_EQ(moderation.reports().size(), 1);
}

TEST_F(ReportScreensTest, MutingFromTheReportSentScreenClosesItAndSaysSo) {
  ScreenFixture f;
  // Pushed straight onto the fixture's own screen, so closing it must bring that screen back to
  // the top.
  f.navigator->push(std::make_unique<Route>(new ReportSubmittedScreen("<b>bo</b>"), RouteSettings{}));
  ScreenFixture::settle();
  f.click(f.find<QWidget>("report_submitted_mute"));
  // Checked without waiting: the nick is muted by the time the click returns.
  EXPECT_EQ(muted->muted, QStringList{"<b>bo</b>"});
  EXPECT_EQ(snackBarText(f), "@<b>bo</b> has been muted");
  EXPECT_EQ(f.find<QLabel>("snack_bar_text")->textFormat(), Qt::PlainText);
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.topPage() == f.screen; }, 5000));
}

TEST_F(ReportScreensTest, TheMutedUsersScreenListsUnmutesAndShowsTheEmptyCase) {
  // Filled before the screen is built, since the screen is expected to show both rows right after
  // it settles.
  muted->muted = {"lynx", "<b>bo</b>"};
  ScreenFixture f;
  auto* screen = new MutedUsersScreen(muted);
  f.navigator->push(std::make_unique<Route>(screen, RouteSettings{}));
  ScreenFixture::settle();
  EXPECT_EQ(f.find<QWidget>("muted_users_empty"), nullptr);
  ASSERT_NE(f.find<QWidget>("muted_user_lynx"), nullptr);
  // Profiles not cached in this run: the placeholder alone.
  for (const CirclePicture* avatar : f.window.findChildren<CirclePicture*>("muted_user_avatar")) {
    EXPECT_FALSE(avatar->url().has_value());
  }
  // The nick goes into the row's object name as it is, tags included.
  QWidget* row = f.find<QWidget>("muted_user_<b>bo</b>");
  // The unmute buttons of all rows share one name, so the search starts from the row.
  f.click(row->findChild<QWidget*>("muted_user_unmute"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.find<QWidget>("two_options_dialog_confirm"); }, 5000));
  EXPECT_EQ(f.find<QLabel>("dialog_content")->text(), "Do you really want to unmute @<b>bo</b>?");
  EXPECT_EQ(f.find<QLabel>("dialog_content")->textFormat(), Qt::PlainText);
  f.click(f.find<QWidget>("two_options_dialog_confirm"));
  EXPECT_EQ(snackBarText(f), "@<b>bo</b> has been unmuted");
  // Both the stored list and the rows on screen must lose the nick, and lynx must stay in both.
  EXPECT_EQ(muted->muted, QStringList{"lynx"});
  EXPECT_EQ(screen->shownNicks(), QStringList{"lynx"});
  f.click(f.find<QWidget>("muted_user_lynx")->findChild<QWidget*>("muted_user_unmute"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.find<QWidget>("two_options_dialog_cancel"); }, 5000));
  f.click(f.find<QWidget>("two_options_dialog_cancel"));
  ScreenFixture::settle();
  // The one removal is the confirmed one for the other member; cancelling added none.
  EXPECT_EQ(muted->removes, 1) << "a cancelled unmute changes nothing";
}

TEST_F(ReportScreensTest, NoOneMutedShowsTheEmptyCase) {
  ScreenFixture f;
  // Nothing fills the muted list in this test, so the screen starts out empty.
  f.navigator->push(std::make_unique<Route>(new MutedUsersScreen(muted), RouteSettings{}));
  ScreenFixture::settle();
  EXPECT_NE(f.find<QWidget>("muted_users_empty"), nullptr);
  EXPECT_EQ(f.find<QLabel>("muted_users_empty_case")->text(), "You haven't muted anyone");
}

TEST_F(ReportScreensTest, TheBannedNoticeWithoutANickHasNoNameLine) {
  ScreenFixture f;
  // Neither nick nor avatar is given, and the screen must still open and close.
  f.navigator->push(std::make_unique<Route>(new ReportedUserBannedScreen(std::nullopt, std::nullopt),
                                            RouteSettings{}));
  ScreenFixture::settle();
  // The line is missing altogether, not present with an empty text.
  EXPECT_EQ(f.find<QWidget>("reported_user_banned_nick"), nullptr);
  EXPECT_TRUE(f.find<QLabel>("reported_user_banned_body")->text().startsWith("We've banned  from"));
  f.click(f.find<QWidget>("reported_user_banned_close"));
  EXPECT_TRUE(QTest::qWaitFor([&] { return f.topPage() == f.screen; }, 5000));
}

TEST_F(ReportScreensTest, TheBannedNoticeNamesTheMemberAsWritten) {
  ScreenFixture f;
  f.navigator->push(std::make_unique<Route>(
      new ReportedUserBannedScreen(QStringLiteral("<b>bo</b>"), QStringLiteral("a.jpg")),
      RouteSettings{}));
  ScreenFixture::settle();
  auto* nick = f.find<QLabel>("reported_user_banned_nick");
  ASSERT_NE(nick, nullptr);
  EXPECT_EQ(nick->text(), "<b>bo</b>");
  EXPECT_EQ(nick->textFormat(), Qt::PlainText);
  // The nick appears a second time inside a sentence, and there too its tags stay visible.
  EXPECT_TRUE(f.find<QLabel>("reported_user_banned_body")->text().startsWith("We've banned <b>bo</b> from"));
}

}  // namespace
