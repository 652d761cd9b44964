#pragma once

#include <QList>

#include "fancy_list/fancy_list_item.h"
#include "quitter/usecase/community/chat_row.h"

// Turns chat rows into the chat list's items: keyed by the message id (the local id only for the
// user's own row before its echo), grouped by the author's nick (the bot's as "velmorabot").
class ChatRowMapper {
 public:
  static FancyListItem mapRow(const ChatRow& row);
  static QList<FancyListItem> mapRows(const QList<ChatRow>& rows);
};
