/*
 * Finds and removes posts under way by local id, searching from the oldest; an unknown id gives
 * nullopt or changes nothing.
 */
#include "quitter/usecase/community/messages_being_sent.h"

std::optional<MessageBeingSent> MessagesBeingSent::find(const QString& localId) const {
  for (const MessageBeingSent& entry : m_entries) {
    if (entry.localId == localId) return entry;
  }
  return std::nullopt;
}

void MessagesBeingSent::remove(const QString& localId) {
  for (qsizetype i = 0; i < m_entries.size(); ++i) {
    if (m_entries[i].localId == localId) {
      m_entries.removeAt(i);
      return;
    }
  }
}
