#pragma once

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

// One report of a chat message, as the moderation queue lists it.
struct ReportedMessage {
  qint64 reportId = 0;
  qint64 reportedAtEpochMillis = 0;
  qint64 messageId = 0;
  std::optional<QString> messageText;
  // The room the message was posted in.
  std::optional<QString> messageLocale;
  QString reportedNick;
  std::optional<QString> reportedAvatar;
  bool reportedUserBanned = false;
  QString reporterNick;
  std::optional<QString> reporterAvatar;
  // Upper-case moderation form, or "NONE".
  std::optional<QString> reason;
  std::optional<QString> comment;
  std::optional<QString> translatedComment;
  std::optional<QString> commentDetectedLanguage;
};

// One reported chat message with all its reports (at least one).
struct ReportedMessageGroup {
  QList<ReportedMessage> reports;
  qint64 authorReportedMessageCount = 0;
  QHash<QString, qint64> reporterReportedMessageCounts;
  std::optional<QString> translatedText;
  std::optional<QString> detectedLanguage;

  // All reports of a group share it.
  qint64 messageId() const { return reports.first().messageId; }
  // The distinct reporters, in the order of their first report.
  QList<QString> reporters() const;
  int reporterCount() const { return static_cast<int>(reporters().size()); }
};

// One page of the moderation queue, newest reports first.
struct ReportedMessagesPage {
  QList<ReportedMessageGroup> messages;
  qint64 totalMessageCount = 0;
  std::optional<qint64> nextBeforeReportId;

  // Reads "admin/reportedMessages"; a missing required key, a number where none is, or a group
  // without reports fails the whole page (std::runtime_error).
  static ReportedMessagesPage fromJson(const QJsonObject& json);
};
