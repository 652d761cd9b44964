#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>
#include <optional>
#include <variant>

#include "quitter/usecase/community/api/text_element.h"

// A message of the chat list. `id` is 0 for the user's own row until its echo arrives; the
// row is then known by its local id.
struct ChatMessage {
  qint64 id = 0;
  std::optional<QString> localId;
  QString nick;
  QString originalText;
  QList<ChatTextElement> elements;
  std::optional<QString> avatar;
  QString locale;
  QDateTime date;

  QString toString() const;
};

// A message of the chat's bot: its text only, no mentions.
struct BotMessage {
  qint64 id = 0;
  QString text;
};

// A row of the mentions tab.
struct ChatMention {
  qint64 id = 0;
  QString nick;
  QList<ChatTextElement> elements;
  std::optional<QString> avatar;
  QString locale;
  QDateTime date;
};

// What the chat list shows; every row has an id.
using ChatRow = std::variant<ChatMessage, BotMessage, ChatMention>;

inline qint64 chatRowId(const ChatRow& row) {
  return std::visit([](const auto& each) { return each.id; }, row);
}

// The row's key in the chat list: the message id, and the local id only for the user's own row
// that is not echoed yet (id 0). Keying by the local id would let anyone's "lid" equal to another
// message's replace that message's row on every reader's screen.
inline QVariant chatListId(const ChatRow& row) {
  if (const auto* message = std::get_if<ChatMessage>(&row)) {
    if (message->id == 0 && message->localId) return *message->localId;
  }
  return QVariant::fromValue(chatRowId(row));
}
