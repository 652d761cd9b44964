/*
 * Describes a message in one line, without its ids, elements or date.
 */
#include "quitter/usecase/community/chat_row.h"

QString ChatMessage::toString() const {
  return "ChatMessage{nick: " + nick + ", originalText: " + originalText +
         ", avatar: " + avatar.value_or("null") + ", locale: " + locale + "}";
}
