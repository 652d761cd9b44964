#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <optional>

// One mention of the signed-in user in the chat, as a push message carries it.
struct MentionPayload {
  qint64 targetUserId = 0;
  // The chat message's id ("i").
  qint64 messageId = 0;
  // The author's nick ("f") and avatar file name ("a").
  QString nick;
  std::optional<QString> avatar;
  // The message's text ("t") and its chat room's language ("l").
  QString text;
  QString language;
  // When it was written ("w": milliseconds since the epoch).
  QDateTime time;

  // Throws std::runtime_error when a key is missing or of the wrong type.
  static MentionPayload fromJson(const QJsonObject& json);
  // With "messageType" "mention", as the stored mention list keeps it.
  QJsonObject toJson() const;

  bool operator==(const MentionPayload&) const = default;
};
