/*
 * Drives the reported messages screen through its widgets, with a fake backend answering its
 * requests, and checks both what is shown and what was sent. The fixture makes a reporter, an
 * author and a moderator; its helpers file a report, open the screen as a route and wait for a
 * card. Reports are filed before the screen opens, so that its first load finds them. Replies
 * arrive asynchronously, so the tests poll for a widget or a request, and call settle() before
 * checking that something did not happen.
 */
#include "quitter/usecase/moderation/queue/reported_messages_screen.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "common/infrastructure/http/api_exceptions.h"
#include "common/navigation/route.h"
#include "quitter/usecase/moderation/moderation_tab_bar.h"
#include "quitter/usecase/moderation/moderation_test_support.h"
#include "quitter/usecase/moderation/queue/dismiss_reported_message_use_case.h"
#include "quitter/usecase/moderation/queue/reported_messages_controller.h"
#include "quitter/usecase/moderation/queue/reported_messages_use_case.h"
#include "quitter/usecase/moderation/report/report_message_use_case.h"
#include "testing/common/screen_fixture.h"

namespace {

class ReportedMessagesScreenTest : public ModerationTest {
 protected:
  void SetUp() override {
    ModerationTest::SetUp();
    ana = addMember("ana");
    bo = addMember("bo");
    // Only mod gets the extra flag; the test of the refused ban relies on ana being without it.
    mod = addMember("mod", true);
  }

  // ana reports a message of `author`'s.
  qint64 reported(const QString& author, const QString& text,
                  ReportReason reason = ReportReason::harassment,
                  std::optional<QString> comment = std::nullopt) {
    // The message goes straight into the community, but the report runs through the real use case
    // as ana. The switch back to mod matters: whatever a test does next is done as the moderator.
    const qint64 id = community.addMessage("en", author, text).id;
    actAs(ana);
    waitForTask(getIt<ReportMessageUseCase>()->launch(author, id, reason, comment));
    actAs(mod);
    return id;
  }

  // Without an author this opens the queue, with one that author's history. The reporter's history
  // is not opened here, as the third argument stays at its default.
  ReportedMessagesScreen* open(ScreenFixture& f, std::optional<QString> author = std::nullopt) {
    auto* screen = new ReportedMessagesScreen(
        {getIt<ReportedMessagesUseCase>(), getIt<DismissReportedMessageUseCase>()}, author);
    f.navigator->push(std::make_unique<Route>(screen, RouteSettings{}));
    ScreenFixture::settle();
    return screen;
  }
  // Cards are found by message id: id 7 is looked up as "reported_message_7".
  static bool waitForCard(ScreenFixture& f, qint64 id) {
    return QTest::qWaitFor(
        [&] { return f.find<QWidget>(QStringLiteral("reported_message_%1").arg(id)) != nullptr; },
        5000);
  }
  // Tells the tabs apart by the query they send: "false" for the tab at index 0, "true" for the
  // one at index 1.
  int queueRequests(const QString& banned) const {
    int count = 0;
    for (const auto& request : backend.requestsTo("admin/reportedMessages")) {
      if (request.queryValue("banned") == banned) ++count;
    }
    return count;
  }
  static QString snackBarText(ScreenFixture& f) {
    QLabel* text = nullptr;
    // The assignment inside the condition is meant: it keeps the label once found. EXPECT is used
    // because ASSERT cannot stand in a function that returns a value, so a timeout goes on to
    // return an empty string and the caller's comparison fails too.
    EXPECT_TRUE(QTest::qWaitFor([&] { return (text = f.find<QLabel>("snack_bar_text")) != nullptr; },
                                5000))
        << "no snack bar came up";
    return text ? text->text() : QString();
  }

  FakeAccounts::Account ana, bo, mod;
};

TEST_F(ReportedMessagesScreenTest, TheBannedTabLoadsWhenFirstShownAndNotAgainAfterAFailure) {
  ScreenFixture f;
  actAs(mod);
  open(f);
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.find<QWidget>("reported_messages_empty"); }, 5000));
  EXPECT_EQ(queueRequests("false"), 1);
  EXPECT_EQ(queueRequests("true"), 0) << "not until the tab is shown";
  auto* tabs = f.find<ModerationTabBar>("reported_messages_tabs");
  // Set before the switch, since the switch itself sends the request, and after the first tab has
  // loaded, so that its request cannot use up the 500.
  backend.answerNextStatus("admin/reportedMessages", 500);
  tabs->setCurrentIndex(1);
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.find<QWidget>("reported_messages_load_error"); }, 5000));
  EXPECT_EQ(queueRequests("true"), 1);
  // Leaves the failed tab and comes back, which is a second showing; the count has to stay at 1.
  tabs->setCurrentIndex(0);
  tabs->setCurrentIndex(1);
  ScreenFixture::settle();
  EXPECT_EQ(queueRequests("true"), 1) << "after a failure only a retry asks again";
  // The 500 was for one request only, so the retry gets the backend's ordinary answer and raises
  // the count from 1 to 2.
  f.click(f.find<QWidget>("reported_messages_retry"));
  EXPECT_TRUE(QTest::qWaitFor([&] { return queueRequests("true") == 2; }, 5000));
  tabs->setCurrentIndex(0);
  ScreenFixture::settle();
  EXPECT_EQ(queueRequests("false"), 1) << "a loaded tab is not asked again by switching";
}

TEST_F(ReportedMessagesScreenTest, ACardShowsReportsAsWrittenWithOneLabelPerReasonInTheBand) {
  const qint64 id = reported("bo", "<b>buy</b> my stuff", ReportReason::sellingOrAdvertising);
  // Differs from the message only by the spaces around it, so this also checks that the comparison
  // ignores them.
  moderation.translations[id] = "  <b>buy</b> my stuff ";
  ScreenFixture f;
  open(f);
  ASSERT_TRUE(waitForCard(f, id));
  QWidget* card = f.find<QWidget>(QStringLiteral("reported_message_%1").arg(id));
  auto* text = card->findChild<QLabel*>("reported_message_text");
  EXPECT_EQ(text->text(), "<b>buy</b> my stuff");
  // A QLabel left on its default format would detect the tags and render "buy" in bold instead of
  // showing what was written.
  EXPECT_EQ(text->textFormat(), Qt::PlainText);
  EXPECT_EQ(card->findChild<QWidget*>("translation_box"), nullptr)
      << "a translation equal to the text is not shown";
  EXPECT_EQ(card->findChild<QLabel*>("reported_message_reasons")->text(), "Selling or advertising");
  EXPECT_EQ(card->findChild<QWidget*>("report_reason"), nullptr) << "one reason: the band alone";
  EXPECT_EQ(card->findChild<QLabel*>("reported_message_counts")->text(), "1 report · 1 reporter");
  EXPECT_EQ(card->findChild<QLabel*>("reported_message_status")->text(), "Active");
  EXPECT_NE(card->findChild<QWidget*>("reporter_ana"), nullptr);
}

TEST_F(ReportedMessagesScreenTest, DismissingAsksFirstAndTakesTheCardOutOfTheQueue) {
  const qint64 id = reported("bo", "spam");
  ScreenFixture f;
  open(f);
  ASSERT_TRUE(waitForCard(f, id));
  // Looks the button up afresh at each call, because a refresh may have replaced the card. The
  // card has to be on screen, so wait for it before calling.
  const auto dismissButton = [&] {
    return f.find<QWidget>(QStringLiteral("reported_message_%1").arg(id))
        ->findChild<QWidget*>("reported_message_dismiss");
  };
  f.click(dismissButton());
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.find<QWidget>("two_options_dialog_cancel"); }, 5000));
  f.click(f.find<QWidget>("two_options_dialog_cancel"));
  ScreenFixture::settle();
  EXPECT_TRUE(backend.requestsTo("admin/dismissReportedMessage").isEmpty());
  // The status is a success and only the body is blank, so the failure must come from reading the
  // reply. It applies to one request; the second confirmation below is answered normally.
  backend.answerNext("admin/dismissReportedMessage", FakeBackend::Reply{200, " ", {}});
  f.click(dismissButton());
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.find<QWidget>("two_options_dialog_confirm"); }, 5000));
  f.click(f.find<QWidget>("two_options_dialog_confirm"));
  EXPECT_EQ(snackBarText(f), "Whoops!") << "a blank reply is a failure";
  ASSERT_TRUE(waitForCard(f, id)) << "the card stays";
  // The button has to be enabled again after the failure, or the second click would do nothing.
  ASSERT_TRUE(QTest::qWaitFor([&] { return dismissButton() && dismissButton()->isEnabled(); }, 5000));
  f.click(dismissButton());
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.find<QWidget>("two_options_dialog_confirm"); }, 5000));
  f.click(f.find<QWidget>("two_options_dialog_confirm"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.find<QWidget>("reported_messages_empty"); }, 5000));
  // The last request is the one that succeeded; the blank reply answered the one before it.
  EXPECT_EQ(backend.requestsTo("admin/dismissReportedMessage").last().formValue("messageId"),
            QString::number(id));
}

TEST_F(ReportedMessagesScreenTest, ABanFromTheAuthorsHistoryRefreshesWhenTheSheetClosesDone) {
  const qint64 id = reported("bo", "spam");
  ScreenFixture f;
  open(f, QStringLiteral("bo"));
  ASSERT_TRUE(waitForCard(f, id));
  EXPECT_EQ(f.find<QLabel>("reported_messages_header")->text(), "1 reported message");
  EXPECT_EQ(f.find<QWidget>("author_history"), nullptr) << "already the author's history";
  // Taken once the card is shown, so the first load is already counted and before + 1 below means
  // exactly one refresh.
  const int before = backend.requestsTo("admin/reportedMessages").size();
  f.click(f.find<QWidget>("reported_messages_ban_options"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.find<QWidget>("ban_user"); }, 5000));
  f.click(f.find<QWidget>("ban_user"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.find<QWidget>("two_options_dialog_cancel"); }, 5000));
  EXPECT_EQ(f.find<QLabel>("dialog_title")->text(), "Ban user bo");
  f.click(f.find<QWidget>("two_options_dialog_cancel"));
  ScreenFixture::settle();
  EXPECT_TRUE(backend.requestsTo("users/ban").isEmpty());
  // Clicked without opening the ban options again: cancelling the dialog leaves the sheet up.
  f.click(f.find<QWidget>("ban_user_silently"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.find<QWidget>("two_options_dialog_confirm"); }, 5000));
  f.click(f.find<QWidget>("two_options_dialog_confirm"));
  EXPECT_EQ(snackBarText(f), "The user bo has been silently banned!");
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return backend.requestsTo("admin/reportedMessages").size() == before + 1; }, 5000));
  // The cancelled attempt sent nothing, so the first ban request is the silent one.
  EXPECT_EQ(backend.requestsTo("users/ban").first().formValue("silently"), "true");
  // The request is counted before its reply is drawn, so the label is polled too, and looked up
  // each time because the refresh may rebuild the card.
  ASSERT_TRUE(QTest::qWaitFor([&] {
    auto* status = f.find<QLabel>("reported_message_status");
    return status && status->text() == "Banned";
  }, 5000));
}

TEST_F(ReportedMessagesScreenTest, AMemberWhoIsNoModeratorIsRefusedTheBanAndToldSo) {
  const qint64 id = reported("bo", "spam");
  ScreenFixture f;
  open(f, QStringLiteral("bo"));
  ASSERT_TRUE(waitForCard(f, id));
  // Switched only after the card has loaded: the screen opens with the moderator's rights, and the
  // ban alone is sent as ana.
  actAs(ana);
  f.click(f.find<QWidget>("reported_messages_ban_options"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.find<QWidget>("ban_user_forever"); }, 5000));
  f.click(f.find<QWidget>("ban_user_forever"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.find<QWidget>("two_options_dialog_confirm"); }, 5000));
  f.click(f.find<QWidget>("two_options_dialog_confirm"));
  EXPECT_EQ(snackBarText(f), "Whoops!");
  // Checks the community itself and not just the message, so a ban that went through despite the
  // error would be caught.
  EXPECT_FALSE(community.bannedNicks.contains("bo"));
  EXPECT_NE(f.find<QWidget>("ban_user_forever"), nullptr) << "the sheet stays open";
}

// As people would: ana reports, the moderator bans from the queue, bo can no longer post, and
// ana's second report of the message sends nothing.
TEST_F(ReportedMessagesScreenTest, AReportReachesTheQueueAndEndsInABan) {
  const qint64 id = reported("bo", "you are all losers");
  ScreenFixture f;
  open(f);
  ASSERT_TRUE(waitForCard(f, id));
  // The pattern ends in digits because the labels inside a card, such as "reported_message_text",
  // begin with the same words and would be counted as well.
  EXPECT_EQ(f.window.findChildren<QWidget*>(QRegularExpression("^reported_message_\\d+$")).size(), 1);
  QWidget* card = f.find<QWidget>(QStringLiteral("reported_message_%1").arg(id));
  EXPECT_NE(card->findChild<QWidget*>("reporter_ana"), nullptr);
  EXPECT_EQ(card->findChild<QLabel*>("reported_message_reasons")->text(), "Harassment");
  // Bo's history is pushed on top of the queue, so two screens of this class exist at once. The
  // button is therefore searched for inside this one.
  auto* sheetOpened = new ReportedMessagesScreen(
      {getIt<ReportedMessagesUseCase>(), getIt<DismissReportedMessageUseCase>()}, "bo");
  f.navigator->push(std::make_unique<Route>(sheetOpened, RouteSettings{}));
  ScreenFixture::settle();
  f.click(sheetOpened->findChild<QWidget*>("reported_messages_ban_options"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.find<QWidget>("ban_user"); }, 5000));
  f.click(f.find<QWidget>("ban_user"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.find<QWidget>("two_options_dialog_confirm"); }, 5000));
  f.click(f.find<QWidget>("two_options_dialog_confirm"));
  EXPECT_EQ(snackBarText(f), "The user bo has been banned!");
  // The plain ban sends the parameter as "false" and does not leave it out.
  EXPECT_EQ(backend.requestsTo("users/ban").first().formValue("silently"), "false");
  EXPECT_TRUE(community.bannedNicks.contains("bo"));

  // From here the requests are bo's. The post goes through the API client directly, so it is the
  // backend's refusal that is tested and not a disabled button.
  actAs(bo);
  RequestParameters post{{"msg", "hello again"}, {"locale", "en"}};
  EXPECT_THROW(waitForTask(getIt<VelmoraApiClient>()->doPost("messages/sendV2", post)),
               UserBannedException);

  actAs(ana);
  waitForTask(getIt<ReportMessageUseCase>()->launch("bo", id, ReportReason::harassment, std::nullopt));
  // The one request is the report filed by reported() at the top; the second launch finished
  // without an error and without sending.
  EXPECT_EQ(backend.requestsTo("users/report").size(), 1);
}

}  // namespace
