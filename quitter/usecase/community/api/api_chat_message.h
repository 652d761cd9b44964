#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <optional>

// A chat message as the back end sends it ("messages/listV3", "messages/sendV2"); a mention of
// "mention/list" comes in the same shape without "t".
struct ApiChatMessage {
  // The most one message takes as JSON: a text of at most 600 characters, each of which may come
  // as a six-byte escape, besides its nick, avatar, room and numbers.
  static constexpr qint64 kMaxJsonBytes = 4 * 1024;
  // The most a reply's page of messages or mentions takes, a thousand messages: a page holds far
  // fewer.
  static constexpr qint64 kMaxPageJsonBytes = 1000 * kMaxJsonBytes;

  qint64 id = 0;  // "i": ids grow with time
  QString nick;   // "n"
  QString text;   // "m"
  std::optional<QString> avatar;  // "a"
  QString locale;  // "l": the room it was posted in
  QDateTime date;  // "d", local
  std::optional<QString> localId;  // "t": the "lid" its author's device sent
  bool pro = false;  // "p" not zero

  // Throws DartJsonException when a required key is missing or a key has the wrong type.
  static ApiChatMessage fromJson(const QVariantMap& json);
  // A reply's JSON array of messages; throws DartJsonException for anything else.
  static QList<ApiChatMessage> listFromJsonText(const QString& text);

  bool operator==(const ApiChatMessage&) const = default;
};
