/*
 * Checks how a queue page is read from JSON and how reporters are counted. One helper wraps
 * reports in an otherwise valid page, so a failing case can be put down to its reports alone.
 */
#include "quitter/usecase/moderation/queue/reported_messages_page.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

#include "quitter/usecase/moderation/moderation_json.h"

namespace {

// A left-out argument is a null string and picks the default report; isNull, unlike isEmpty, still
// lets a caller pass an empty list of reports.
QJsonObject pageJson(const QString& reports = {}) {
  const QString report = R"({"reportId": 3, "reportedAtEpochMillis": 1700000000000,
      "messageId": 9007199254740993, "messageText": "hi", "reportedNick": "bo",
      "reportedUserBanned": false, "reporterNick": "ana", "reason": "HATE_SPEECH"})";
  const QString text = QStringLiteral(R"({"messages": [{"reports": [%1],
      "authorReportedMessageCount": 2, "reporterReportedMessageCounts": {"ana": 4},
      "translatedText": "hola"}], "totalMessageCount": 1})")
                           .arg(reports.isNull() ? report : reports);
  return ModerationJson::parseObject(text);
}

TEST(ReportedMessagesPage, ReadsAPageWithA64BitMessageId) {
  const ReportedMessagesPage page = ReportedMessagesPage::fromJson(pageJson());
  ASSERT_EQ(page.messages.size(), 1);
  const ReportedMessageGroup& group = page.messages.first();
  // This id is 2^53 + 1, which a double can't hold: read through one, it would come back as
  // 9007199254740992.
  EXPECT_EQ(group.messageId(), 9007199254740993LL);
  EXPECT_EQ(group.reports.first().reason, "HATE_SPEECH");
  EXPECT_EQ(group.reporterReportedMessageCounts.value("ana"), 4);
  EXPECT_EQ(group.translatedText, "hola");
  EXPECT_FALSE(group.detectedLanguage.has_value());
  EXPECT_FALSE(page.nextBeforeReportId.has_value());
  EXPECT_EQ(page.totalMessageCount, 1);
}

TEST(ReportedMessagesPage, ABrokenPageFailsWhole) {
  const struct {
    const char* what;
    QString reports;
    const char* message;
  } cases[] = {
      {"no reports", "", "A reported message must contain at least one report"},
      {"id as text",
       R"({"reportId": "3", "reportedAtEpochMillis": 1, "messageId": 1, "reportedNick": "bo",
          "reportedUserBanned": false, "reporterNick": "ana"})",
       nullptr},
      {"no reporter",
       R"({"reportId": 3, "reportedAtEpochMillis": 1, "messageId": 1, "reportedNick": "bo",
          "reportedUserBanned": false})",
       nullptr},
  };
  for (const auto& c : cases) {
    try {
      ReportedMessagesPage::fromJson(pageJson(c.reports));
      ADD_FAILURE() << c.what;
    } catch (const std::runtime_error& e) {
      // Where no message is given, throwing a std::runtime_error is enough; an unrelated type
      // would escape the catch and fail the test. ADD_FAILURE lets the remaining cases run.
      if (c.message) {
        EXPECT_STREQ(e.what(), c.message) << c.what;
      }
    }
  }
  // The empty array is accepted by itself; the throw comes from the missing totalMessageCount.
  EXPECT_THROW(ReportedMessagesPage::fromJson(ModerationJson::parseObject(R"({"messages": []})")),
               std::runtime_error);
}

TEST(ReportedMessagesPage, ReportersAreDistinctInTheOrderOfTheirFirstReport) {
  ReportedMessageGroup group;
  // The nick ana comes twice, so four reports make three reporters.
  for (const char* nick : {"ana", "bo", "ana", "cy"}) {
    ReportedMessage report;
    report.reporterNick = nick;
    group.reports << report;
  }
  EXPECT_EQ(group.reporters(), (QList<QString>{"ana", "bo", "cy"}));
  EXPECT_EQ(group.reporterCount(), 3);
}

}  // namespace
