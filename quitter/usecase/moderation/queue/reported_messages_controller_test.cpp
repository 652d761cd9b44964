/*
 * Drives the controller against a fake backend and checks which replies may change its list. The
 * fixture adds a moderator, the author bo and two reporters, and its helpers file reports as a
 * reporter before switching back to the moderator. The tests then steer single replies: a canned
 * answer serves the next request to a path, while a held one is released later, which puts replies
 * out of order. The queue's page size decides whether a refresh leaves an older page to ask for.
 */
#include "quitter/usecase/moderation/queue/reported_messages_controller.h"

#include <gtest/gtest.h>

#include "quitter/usecase/moderation/moderation_test_support.h"

namespace {

class ReportedMessagesControllerTest : public ModerationTest {
 protected:
  void SetUp() override {
    ModerationTest::SetUp();
    moderator = addMember("mod", true);
    addMember("bo");
    for (const char* nick : {"ana", "cy"}) reporters << addMember(nick);
  }

  // A member's report of a message of bo's, sent as that member.
  qint64 report(const FakeAccounts::Account& reporter, const QString& text, const QString& reason) {
    const qint64 id = community.addMessage("en", "bo", text).id;
    reportAgain(reporter, id, reason);
    return id;
  }
  // The request is sent as whoever acts at that moment, so the reporter has to act first and the
  // moderator has to be restored afterwards; otherwise a later refresh would be refused, as the
  // last test shows.
  void reportAgain(const FakeAccounts::Account& reporter, qint64 id, const QString& reason) {
    actAs(reporter);
    RequestParameters parameters{
        {"nickToBan", "bo"}, {"reason", reason}, {"messageId", QString::number(id)}};
    waitForTask(getIt<VelmoraApiClient>()->doGet("users/report", parameters));
    actAs(moderator);
  }
  std::unique_ptr<ReportedMessagesController> controller(std::optional<bool> banned = false) {
    return std::make_unique<ReportedMessagesController>(getIt<ReportedMessagesUseCase>(),
                                                        std::nullopt, std::nullopt, banned);
  }
  static QList<qint64> ids(const ReportedMessagesController& c) {
    QList<qint64> all;
    for (const ReportedMessageGroup& group : c.items()) all << group.messageId();
    return all;
  }

  FakeAccounts::Account moderator;
  QList<FakeAccounts::Account> reporters;
};

TEST_F(ReportedMessagesControllerTest, OlderPagesAppendAndAGroupSeenAgainIsReplacedInPlace) {
  // Three messages against a page size of 2 leave one message for the older page, so the first
  // refresh returns a cursor.
  moderation.queuePageSize = 2;
  const qint64 first = report(reporters[0], "one", "harassment");
  const qint64 second = report(reporters[0], "two", "harassment");
  const qint64 third = report(reporters[0], "three", "harassment");
  auto list = controller();
  waitForTask(list->refresh());
  EXPECT_EQ(ids(*list), (QList<qint64>{third, second}));
  ASSERT_TRUE(list->nextCursor().has_value());
  const qint64 cursor = *list->nextCursor();
  EXPECT_EQ(list->totalCount(), 3);
  // New reports arrived for a message already shown: the older page repeats it.
  const QString group = QStringLiteral(
      R"({"reports": [%1], "authorReportedMessageCount": 3, "reporterReportedMessageCounts": {}})");
  const QString oneReport = QStringLiteral(
      R"({"reportId": %1, "reportedAtEpochMillis": 1, "messageId": %2, "reportedNick": "bo",
          "reportedUserBanned": false, "reporterNick": "%3"})");
  // The canned page repeats the second message with reports 9 and 2 and adds the first with report
  // 1. It has no nextBeforeReportId, so the controller must end up without a cursor.
  const QString page =
      QStringLiteral(R"({"messages": [%1, %2], "totalMessageCount": 3})")
          .arg(group.arg(oneReport.arg(9).arg(second).arg("cy") + "," +
                         oneReport.arg(2).arg(second).arg("ana")),
               group.arg(oneReport.arg(1).arg(first).arg("ana")));
  backend.answerNext("admin/reportedMessages", FakeBackend::Reply{200, page.toUtf8(), {}});
  waitForTask(list->loadMore());
  EXPECT_EQ(backend.requestsTo("admin/reportedMessages").last().queryValue("beforeReportId"),
            QString::number(cursor));
  EXPECT_EQ(ids(*list), (QList<qint64>{third, second, first}))
      << "no second card for the message seen again";
  EXPECT_EQ(list->items()[1].reports.size(), 2) << "its card holds the newer reports";
  EXPECT_FALSE(list->nextCursor().has_value());
  // Without a cursor the call finishes without a request, so the count stays at 2: the first
  // refresh and the one older page.
  waitForTask(list->loadMore());
  EXPECT_EQ(backend.requestsTo("admin/reportedMessages").size(), 2) << "no older page to ask for";
  // The canned answer is used up, so the fake queue replies again with its newest two messages,
  // and the first one, which came from the older page, drops out.
  waitForTask(list->refresh());
  EXPECT_EQ(ids(*list), (QList<qint64>{third, second})) << "a refresh replaces the list";
}

TEST_F(ReportedMessagesControllerTest, TheNewestRefreshWinsWhateverOrderTheRepliesCome) {
  report(reporters[0], "old", "harassment");
  auto list = controller();
  backend.holdNext("admin/reportedMessages");
  auto stale = list->refresh();
  // The second refresh may start once the first request is really held; otherwise the hold could
  // catch the wrong request and the replies would not be reversed.
  ASSERT_TRUE(QTest::qWaitFor([&] { return backend.heldCount() == 1; }, 5000));
  const qint64 newer = report(reporters[1], "new", "harassment");
  waitForTask(list->refresh());
  EXPECT_EQ(list->items().size(), 2);
  EXPECT_EQ(list->items().first().messageId(), newer);
  moderation.queuePageSize = 1;  // the held request's late answer would hold one card
  backend.releaseHeld();
  // Waits until the stale refresh has run to its end, so the checks below see what its late reply
  // did.
  waitForTask(std::move(stale));
  EXPECT_EQ(list->items().size(), 2) << "the older refresh's reply is dropped";
  EXPECT_FALSE(list->isLoading());
}

TEST_F(ReportedMessagesControllerTest, AFailureKeepsTheItemsAndItsRetryRepeatsItsKind) {
  moderation.queuePageSize = 1;
  report(reporters[0], "one", "harassment");
  report(reporters[0], "two", "harassment");
  auto list = controller();
  waitForTask(list->refresh());
  backend.answerNext("admin/reportedMessages", FakeBackend::Reply{200, "  ", {}});
  waitForTask(list->loadMore());
  EXPECT_TRUE(list->loadFailed());
  EXPECT_TRUE(list->lastFailureWasLoadMore());
  EXPECT_EQ(list->items().size(), 1);
  // The failed load was for an older page, so the retry sends beforeReportId again and grows the
  // list from 1 to 2 instead of starting over.
  waitForTask(list->retry());
  EXPECT_FALSE(list->loadFailed());
  EXPECT_EQ(list->items().size(), 2);
  EXPECT_TRUE(backend.requestsTo("admin/reportedMessages").last().queryValue("beforeReportId"));
  // Here messages is a number instead of an array, so reading the page throws and the controller
  // reports a failed refresh.
  backend.answerNext("admin/reportedMessages", FakeBackend::Reply{200, R"({"messages": 1})", {}});
  waitForTask(list->refresh());
  EXPECT_TRUE(list->loadFailed());
  EXPECT_FALSE(list->lastFailureWasLoadMore());
  EXPECT_EQ(list->items().size(), 2) << "the shown items stay";
}

TEST_F(ReportedMessagesControllerTest, ARefreshAsksWithTheListsFiltersAndTheAppLanguage) {
  auto list = std::make_unique<ReportedMessagesController>(getIt<ReportedMessagesUseCase>(), "bo",
                                                           std::nullopt, std::nullopt);
  waitForTask(list->refresh());
  const FakeBackend::Request request = backend.requestsTo("admin/reportedMessages").first();
  EXPECT_EQ(request.queryValue("reportedNick"), "bo");
  EXPECT_FALSE(request.queryValue("banned").has_value());
  EXPECT_FALSE(request.queryValue("beforeReportId").has_value());
  EXPECT_EQ(request.queryValue("locale"), "pt_BR");
  // The temporary controller lives until the end of the full expression, so it outlasts the wait
  // for its own refresh.
  waitForTask(controller(true)->refresh());
  EXPECT_EQ(backend.requestsTo("admin/reportedMessages").last().queryValue("banned"), "true");
}

TEST_F(ReportedMessagesControllerTest, ARepliesAfterDisposeChangeNothing) {
  report(reporters[0], "one", "harassment");
  auto list = controller();
  int changes = 0;
  QObject::connect(list.get(), &ReportedMessagesController::changed, [&] { ++changes; });
  backend.holdNext("admin/reportedMessages");
  auto pending = list->refresh();
  ASSERT_TRUE(QTest::qWaitFor([&] { return backend.heldCount() == 1; }, 5000));
  EXPECT_EQ(changes, 1) << "loading is announced";
  // Disposed while the reply is still held: the pending task must finish, yet neither fill the
  // list nor emit changed a second time.
  list->dispose();
  backend.releaseHeld();
  waitForTask(std::move(pending));
  EXPECT_TRUE(list->items().isEmpty());
  EXPECT_EQ(changes, 1);
}

TEST_F(ReportedMessagesControllerTest, ANonModeratorIsRefused) {
  actAs(reporters[0]);
  auto list = controller();
  waitForTask(list->refresh());
  EXPECT_TRUE(list->loadFailed());
  EXPECT_TRUE(list->items().isEmpty());
}

}  // namespace
