/*
 * Checks the report and mute use cases without any screen, against a fake backend and a preference
 * store. The tests look at both ends of a report: the query that went out and the ids or nicks
 * remembered afterwards, which decide whether the next report is sent at all. Failures are set up
 * for one request at a time, so the same call can first fail and then succeed within one test.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "common/infrastructure/http/http_status_exception.h"
#include "common/infrastructure/http/offline_exception.h"
#include "quitter/usecase/community/api/mute_user_usecase.h"
#include "quitter/usecase/community/api/report_user_use_case.h"
#include "quitter/usecase/moderation/moderation_test_support.h"
#include "quitter/usecase/moderation/report/report_message_use_case.h"
#include "quitter/usecase/moderation/report/reported_messages_database.h"
#include "quitter/usecase/moderation/report/reported_users_database.h"

namespace {

class ReportUseCasesTest : public ModerationTest {
 protected:
  void SetUp() override {
    ModerationTest::SetUp();
    actAs(addMember("ana"));
    addMember("bo");
  }

  QList<FakeBackend::Request> reportRequests() const { return backend.requestsTo("users/report"); }
  static QStringList keys(const FakeBackend::Request& request) { return request.queryKeys(); }

};

TEST_F(ReportUseCasesTest, AMessageReportSendsItsFieldsInOrderWithTheIdInDecimal) {
  // This is 2^53 + 1, the first whole number a double cannot hold: an id passed through one would
  // arrive as 9007199254740992.
  const qint64 beyond32Bits = 9007199254740993LL;
  waitForTask(getIt<ReportMessageUseCase>()->launch("bo", beyond32Bits, ReportReason::somethingElse,
                                                    QStringLiteral("spam & more")));
  ASSERT_EQ(reportRequests().size(), 1);
  const FakeBackend::Request request = reportRequests().first();
  const QStringList sent = keys(request);
  // Only the first four keys are compared; anything that follows them is left open.
  EXPECT_EQ(sent.mid(0, 4), (QStringList{"nickToBan", "reason", "messageId", "comment"}));
  EXPECT_EQ(request.queryValue("nickToBan"), "bo");
  EXPECT_EQ(request.queryValue("reason"), "somethingElse");
  EXPECT_EQ(request.queryValue("messageId"), "9007199254740993");
  EXPECT_EQ(request.queryValue("comment"), "spam & more");
  // The store keeps the same decimal text that went into the query.
  EXPECT_EQ(preferences->getStringList(ReportedMessagesDatabase::kKey),
            QStringList{"9007199254740993"});
}

TEST_F(ReportUseCasesTest, NoCommentOrAnEmptyOneIsNotSent) {
  waitForTask(getIt<ReportMessageUseCase>()->launch("bo", 1, ReportReason::harassment, std::nullopt));
  // A second id, since a repeated 1 would be skipped. The comment is present but empty, unlike the
  // missing one above.
  waitForTask(getIt<ReportMessageUseCase>()->launch("bo", 2, ReportReason::sexualOrViolent,
                                                    QString()));
  ASSERT_EQ(reportRequests().size(), 2);
  for (const FakeBackend::Request& request : reportRequests()) {
    EXPECT_FALSE(request.queryValue("comment").has_value());
  }
  EXPECT_EQ(reportRequests()[1].queryValue("reason"), "sexualOrViolent");
}

TEST_F(ReportUseCasesTest, AMessageReportedBeforeIsNotSentAgain) {
  waitForTask(getIt<ReportMessageUseCase>()->launch("bo", 7, ReportReason::harassment, std::nullopt));
  // The new reason and comment do not matter: id 7 is stored, so the call ends before any request.
  waitForTask(getIt<ReportMessageUseCase>()->launch("bo", 7, ReportReason::somethingElse,
                                                    QStringLiteral("again")));
  EXPECT_EQ(reportRequests().size(), 1);
  EXPECT_EQ(moderation.reports().size(), 1);
}

TEST_F(ReportUseCasesTest, AFailedReportIsNotRememberedSoItCanBeSentAgain) {
  // Applies to the next request alone, as does the status set below; the third attempt is answered
  // normally.
  backend.dropNext("users/report");
  EXPECT_THROW(waitForTask(getIt<ReportMessageUseCase>()->launch("bo", 7, ReportReason::harassment,
                                                                 std::nullopt)),
               OfflineException);
  backend.answerNextStatus("users/report", 500);
  EXPECT_THROW(waitForTask(getIt<ReportMessageUseCase>()->launch("bo", 7, ReportReason::harassment,
                                                                 std::nullopt)),
               HttpStatusException);
  // Neither the lost connection nor the 500 may store the id, or the attempt below would send
  // nothing.
  EXPECT_FALSE(getIt<ReportedMessagesDatabase>()->isAlreadyReported(7));
  waitForTask(getIt<ReportMessageUseCase>()->launch("bo", 7, ReportReason::harassment, std::nullopt));
  EXPECT_TRUE(getIt<ReportedMessagesDatabase>()->isAlreadyReported(7));
  // Three attempts were made, but only the last became a report.
  EXPECT_EQ(moderation.reports().size(), 1);
}

TEST_F(ReportUseCasesTest, AUserReportNamesOnlyTheNickAndIsSentOnce) {
  waitForTask(getIt<ReportUserUseCase>()->launch("bo"));
  waitForTask(getIt<ReportUserUseCase>()->launch("bo"));
  ASSERT_EQ(reportRequests().size(), 1);
  EXPECT_EQ(reportRequests().first().queryValue("nickToBan"), "bo");
  // The keys must be absent, not sent with empty values.
  for (const char* key : {"reason", "messageId", "comment"}) {
    EXPECT_FALSE(reportRequests().first().queryValue(key).has_value()) << key;
  }
  EXPECT_EQ(preferences->getStringList(ReportedUsersDatabase::kKey), QStringList{"bo"});
}

TEST_F(ReportUseCasesTest, TheStoresReadWhatAnEarlierRunReported) {
  // Written before the stores are built, as they read the preference once, on first use, and then
  // rely on their copy in memory.
  waitForTask(preferences->setStringList(ReportedMessagesDatabase::kKey, {"12", "4294967296"}));
  waitForTask(preferences->setStringList(ReportedUsersDatabase::kKey, {"bo"}));
  // Built directly instead of taken from the registry, which stands for a fresh start of the app.
  ReportedMessagesDatabase messages(preferences);
  ReportedUsersDatabase users(preferences);
  EXPECT_TRUE(messages.isAlreadyReported(4294967296LL));
  // 4294967296 is 2^32, so an id cut to 32 bits would turn into 0 and be found here.
  EXPECT_FALSE(messages.isAlreadyReported(0));
  EXPECT_TRUE(users.isAlreadyReported("bo"));
  // Nicks are compared with regard to case.
  EXPECT_FALSE(users.isAlreadyReported("Bo"));
  messages.add(13);
  // Already in the list, so it is neither added again nor moved: 13 stays last.
  messages.add(12);
  // Read without waiting, although add() does not wait for its write either: a QCoro task starts
  // running as soon as it is called.
  EXPECT_EQ(preferences->getStringList(ReportedMessagesDatabase::kKey),
            (QStringList{"12", "4294967296", "13"}));
}

TEST_F(ReportUseCasesTest, MutingAddsTheNickAndPublishesItEvenWhenAlreadyMuted) {
  // Created before the first call, because a spy records only the signals sent after it exists.
  QSignalSpy published(streams.get(), &CommunityStreams::newUserMuted);
  getIt<MuteUserUsecase>()->mute("bo");
  EXPECT_EQ(muted->muted, QStringList{"bo"});
  getIt<MuteUserUsecase>()->mute("bo");
  EXPECT_EQ(muted->muted, QStringList{"bo"});
  // Two signals for one entry in the list: the second call published the nick although it changed
  // nothing.
  ASSERT_TRUE(QTest::qWaitFor([&] { return published.size() == 2; }, 1000));
  EXPECT_EQ(published[1].first().toString(), "bo");
  EXPECT_TRUE(reportRequests().isEmpty()) << "muting tells the back end nothing";
}

}  // namespace
