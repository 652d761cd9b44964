#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "quitter/usecase/community/api/api_chat_message.h"
#include "quitter/usecase/community/api/language.h"

// A chat list reply: its messages (newest first), the room asked for and the poll's token.
struct ChatApiResponse {
  QList<ApiChatMessage> messages;
  Language room;
  std::optional<QString> token;
};
