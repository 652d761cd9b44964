/*
 * Replaces, clears or filters the mentions held in memory; replacing and clearing signal even when
 * nothing differs, while filtering signals only if a mention went.
 */
#include "quitter/usecase/community/chat_mentions_database.h"

void ChatMentionsDatabase::update(QList<ChatMention> mentions) {
  m_mentions = std::move(mentions);
  emit changed();
}

void ChatMentionsDatabase::reset() {
  m_mentions.clear();
  emit changed();
}

void ChatMentionsDatabase::removeMessagesFrom(const QString& nick) {
  const qsizetype removed =
      m_mentions.removeIf([&nick](const ChatMention& mention) { return mention.nick == nick; });
  if (removed > 0) emit changed();
}

#include "moc_chat_mentions_database.cpp"
