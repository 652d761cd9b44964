/*
 * Brings a chat message or a mention into one common value and picks the widget that draws it.
 */
#include "quitter/usecase/community/ui/message_view.h"

#include <variant>

#include "quitter/usecase/community/chat_row.h"
#include "quitter/usecase/community/ui/chat_context.h"
#include "quitter/usecase/community/ui/my_message.h"
#include "quitter/usecase/community/ui/peer_message.h"

MessageView MessageView::fromMessage(const ChatMessage& message) {
  return {Type::message, message.id,       message.localId, message.nick,
          message.elements, message.avatar, message.locale, message.date};
}

// A mention has no local id; in both factories tickFadesIn keeps its default, false.
MessageView MessageView::fromMention(const ChatMention& mention) {
  return {Type::mention,    mention.id,     std::nullopt,   mention.nick,
          mention.elements, mention.avatar, mention.locale, mention.date};
}

QString MessageView::text() const {
  QString joined;
  for (const ChatTextElement& element : elements)
    joined += std::visit([](const auto& piece) { return piece.text; }, element);
  return joined;
}

// The widget copies the view and has no parent yet, so the caller must place it or delete it. With
// nobody signed in, the row is a peer's.
QWidget* MessageView::build() const {
  const std::optional<QString> signedInNick = chatSignedInNick();
  if (signedInNick && *signedInNick == nick) return new MyMessage(*this);
  return new PeerMessage(*this);
}
