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
  // The server's copy of the user's own message taking the place of its optimistic row: the
  // received tick fades in rather than standing there at once.
  static FancyListItem mapEcho(const ChatRow& row);

 private:
  static FancyListItem map(const ChatRow& row, bool tickFadesIn);
};
