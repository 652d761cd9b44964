/*
 * Turns each kind of chat row into a list item with an id, a group and a function that builds its
 * widget. The public entries differ in whether a message's tick fades in, and `map` does the work
 * for both.
 */
#include "quitter/usecase/community/ui/chat_row_mapper.h"

#include "quitter/usecase/community/ui/bot_message_view.h"
#include "quitter/usecase/community/ui/message_view.h"

FancyListItem ChatRowMapper::mapRow(const ChatRow& row) { return map(row, false); }

FancyListItem ChatRowMapper::mapEcho(const ChatRow& row) { return map(row, true); }

FancyListItem ChatRowMapper::map(const ChatRow& row, bool tickFadesIn) {
  const QVariant id = chatListId(row);
  if (const auto* message = std::get_if<ChatMessage>(&row)) {
    MessageView view = MessageView::fromMessage(*message);
    view.tickFadesIn = tickFadesIn;
    // The view is captured by value, so the list can build the widget after the row is gone.
    return {id, message->nick, [view] { return view.build(); }};
  }
  if (const auto* mention = std::get_if<ChatMention>(&row)) {
    const MessageView view = MessageView::fromMention(*mention);
    return {id, mention->nick, [view] { return view.build(); }};
  }
  // Only a bot's message should be left here; `std::get` throws for any other kind.
  const BotMessage& bot = std::get<BotMessage>(row);
  return {id, QStringLiteral("velmorabot"),
          [text = bot.text]() -> QWidget* { return new BotMessageView(text); }};
}

QList<FancyListItem> ChatRowMapper::mapRows(const QList<ChatRow>& rows) {
  QList<FancyListItem> items;
  items.reserve(rows.size());
  for (const ChatRow& row : rows) items << mapRow(row);
  return items;
}
