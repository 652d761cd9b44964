/*
 * Keeps one message in memory and as compact JSON in the store. load() fills an empty memory from
 * the store; save() and clear() change the memory and notify first, then write, so listeners of
 * changed() already see the new state.
 */
#include "quitter/usecase/community/api/last_chat_message_database.h"

#include <QJsonDocument>

#include "platform/preference_store.h"
#include "quitter/usecase/community/api/muted_users_database.h"

LastChatMessageDatabase::LastChatMessageDatabase(std::shared_ptr<PreferenceStore> store,
                                                 std::shared_ptr<MutedUsersDatabase> mutedUsers)
    : m_store(std::move(store)), m_mutedUsers(std::move(mutedUsers)) {}

void LastChatMessageDatabase::load() {
  if (m_message) return;
  const std::optional<QString> stored = m_store->getString(kKey);
  if (!stored) return;
  const QJsonDocument document = QJsonDocument::fromJson(stored->toUtf8());
  // Unreadable JSON leaves nothing held and sends no signal, so a later load() reads the store
  // again.
  if (!document.isObject()) return;
  m_message = LastChatMessage::fromJson(document.object());
  emit changed();
}

QCoro::Task<> LastChatMessageDatabase::save(std::optional<LastChatMessage> message) {
  // The empty check comes first because the last test dereferences the message.
  if (!message || message == m_message || m_mutedUsers->isMuted(message->nick)) co_return;
  m_message = message;
  emit changed();
  co_await m_store->setString(
      kKey, QString::fromUtf8(QJsonDocument(message->toJson()).toJson(QJsonDocument::Compact)));
}

QCoro::Task<> LastChatMessageDatabase::clear() {
  m_message.reset();
  // Sent even when nothing was held.
  emit changed();
  co_await m_store->remove(kKey);
}

#include "moc_last_chat_message_database.cpp"
