#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

// One of a member's last chat messages as the moderators see it ("admin/messages").
struct AdminPanelMessage {
  qint64 id = 0;
  QString originalText;
  std::optional<QString> translatedText;
  qint64 secondsAgo = 0;
  QString room;
  std::optional<QString> detectedLanguage;
  // What the back end's moderation found, as one text; empty when nothing.
  QString moderationCategories;

  // Fails (std::runtime_error) on a missing required key.
  static AdminPanelMessage fromJson(const QJsonObject& json);
};

// An account the back end links to a member ("users/suspicius"); every key may be absent.
struct AdminPanelUser {
  std::optional<qint64> id;
  std::optional<QString> nick;
  std::optional<QString> email;
  std::optional<QString> avatarS3;
  std::optional<qint64> messagesCount;
  std::optional<qint64> dateLastCigarrete;
  std::optional<qint64> cigarretesDay;
  std::optional<qint64> cigarretesPacket;
  std::optional<double> pricePacket;
  std::optional<qint64> lastMentionId;
  std::optional<bool> activated;
  std::optional<bool> banned;

  static AdminPanelUser fromJson(const QJsonObject& json);
};

// One thing that happened to a member's account: a report, a ban or an unban.
struct ModerationHistoryEvent {
  QString kind;
  qint64 occurredAtEpochMillis = 0;
  std::optional<QString> reporterNick;
  std::optional<qint64> messageId;
  std::optional<QString> messageText;
  std::optional<QString> messageLocale;
  std::optional<QString> translatedText;
  std::optional<QString> detectedLanguage;
  std::optional<QString> reason;
  std::optional<QString> comment;
  std::optional<QString> reportStatus;
  std::optional<qint64> dismissedAtEpochMillis;
  std::optional<QString> dismissedByNick;
  std::optional<QString> adminNick;
  std::optional<qint64> banExpiresAtEpochMillis;

  static ModerationHistoryEvent fromJson(const QJsonObject& json);
};

// A page of a member's moderation history, newest first.
struct ModerationHistoryPage {
  QList<ModerationHistoryEvent> events;
  std::optional<int> nextOffset;

  static ModerationHistoryPage fromJson(const QJsonObject& json);
};
