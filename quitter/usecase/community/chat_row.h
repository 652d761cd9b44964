#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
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
