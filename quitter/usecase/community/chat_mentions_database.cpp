#include "quitter/usecase/community/chat_mentions_database.h"

void ChatMentionsDatabase::update(QList<ChatMention> mentions) {
  m_mentions = std::move(mentions);
  emit changed();
}

void ChatMentionsDatabase::reset() {
  m_mentions.clear();
  emit changed();
}
