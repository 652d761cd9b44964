/*
 * Reads a queue page from JSON from the outside in: the page reads its groups, and a group its
 * reports. The required helpers throw on a bad value and nothing here catches it, so one broken
 * report discards the whole page instead of leaving a gap in it.
 */
#include "quitter/usecase/moderation/queue/reported_messages_page.h"

#include <QJsonArray>
#include <stdexcept>

#include "quitter/usecase/moderation/moderation_json.h"

// Scans the nicks gathered so far for every report, which keeps the first-seen order that a hash
// set would lose: ana, bo, ana, cy gives ana, bo, cy.
QList<QString> ReportedMessageGroup::reporters() const {
  QList<QString> nicks;
  for (const ReportedMessage& report : reports) {
    if (!nicks.contains(report.reporterNick)) nicks << report.reporterNick;
  }
  return nicks;
}

namespace {

ReportedMessage reportFromJson(const QJsonObject& json) {
  using namespace ModerationJson;
  ReportedMessage report;
  report.reportId = requiredInteger(json, "reportId");
  report.reportedAtEpochMillis = requiredInteger(json, "reportedAtEpochMillis");
  report.messageId = requiredInteger(json, "messageId");
  report.messageText = optionalText(json, "messageText");
  report.messageLocale = optionalText(json, "messageLocale");
  report.reportedNick = requiredText(json, "reportedNick");
  report.reportedAvatar = optionalText(json, "reportedAvatar");
  report.reportedUserBanned = requiredBool(json, "reportedUserBanned");
  report.reporterNick = requiredText(json, "reporterNick");
  report.reporterAvatar = optionalText(json, "reporterAvatar");
  report.reason = optionalText(json, "reason");
  report.comment = optionalText(json, "comment");
  report.translatedComment = optionalText(json, "translatedComment");
  report.commentDetectedLanguage = optionalText(json, "commentDetectedLanguage");
  return report;
}

ReportedMessageGroup groupFromJson(const QJsonObject& json) {
  using namespace ModerationJson;
  ReportedMessageGroup group;
  for (const QJsonValue& report : requiredArray(json, "reports")) {
    group.reports << reportFromJson(requiredObject(report, "reports"));
  }
  // messageId() takes the first report without a check, so an empty group must not get past this
  // point.
  if (group.reports.isEmpty()) {
    throw std::runtime_error("A reported message must contain at least one report");
  }
  group.authorReportedMessageCount = requiredInteger(json, "authorReportedMessageCount");
  const QJsonValue counts = json.value("reporterReportedMessageCounts");
  // A missing key yields an undefined value, which isn't an object either, so it fails here too;
  // an empty object passes and gives no counts.
  if (!counts.isObject()) throw std::runtime_error("reporterReportedMessageCounts is not an object");
  const QJsonObject countsObject = counts.toObject();
  for (auto it = countsObject.begin(); it != countsObject.end(); ++it) {
    group.reporterReportedMessageCounts.insert(it.key(), requiredInteger(countsObject, it.key()));
  }
  group.translatedText = optionalText(json, "translatedText");
  group.detectedLanguage = optionalText(json, "detectedLanguage");
  return group;
}

}  // namespace

ReportedMessagesPage ReportedMessagesPage::fromJson(const QJsonObject& json) {
  using namespace ModerationJson;
  ReportedMessagesPage page;
  for (const QJsonValue& group : requiredArray(json, "messages")) {
    page.messages << groupFromJson(requiredObject(group, "messages"));
  }
  page.totalMessageCount = requiredInteger(json, "totalMessageCount");
  // Absent when there is no older page, which leaves the controller without a cursor to ask with.
  page.nextBeforeReportId = optionalInteger(json, "nextBeforeReportId");
  return page;
}
