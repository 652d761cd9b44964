#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "quitter/usecase/community/api/api_chat_message.h"
#include "quitter/usecase/community/chat_row.h"

// Turns received messages into chat rows, in the same order. Mentions of the signed-in member
// are marked; the bot's messages become bot rows.
class ChatMessageMapper {
 public:
  // The bot's nick, exactly (another letter case is an ordinary member).
  static constexpr const char* kBotNick = "VelmoraBot";

  // `loggedInNick` in lower case, none when signed out.
  explicit ChatMessageMapper(std::optional<QString> loggedInNick);

  QList<ChatRow> map(const QList<ApiChatMessage>& messages) const;
  // Mentions of the signed-in member as the mentions tab's rows (the bot's included as such).
  QList<ChatMention> mapMentions(const QList<ApiChatMessage>& mentions) const;

 private:
  std::optional<QString> m_loggedInNick;
};
