/*
 * Keeps the muted nicks in one in-memory list that is changed first and then written by a detached
 * task. Nicks are compared exactly, case included.
 */
#include "quitter/usecase/community/preference_muted_users_database.h"

#include "platform/detached_task.h"
#include "platform/preference_store.h"
#include "quitter/usecase/community/api/last_chat_message_database.h"

PreferenceMutedUsersDatabase::PreferenceMutedUsersDatabase(
    std::shared_ptr<PreferenceStore> store,
    std::function<std::shared_ptr<LastChatMessageDatabase>()> lastMessage)
    : m_store(std::move(store)), m_lastMessage(std::move(lastMessage)) {}

// Returns a reference to the cached list, so callers change it in place. A missing key counts as
// an empty list.
QStringList& PreferenceMutedUsersDatabase::list() {
  if (!m_muted) m_muted = m_store->getStringList(kKey).value_or(QStringList());
  return *m_muted;
}

QStringList PreferenceMutedUsersDatabase::mutedUsers() { return list(); }

// Store and list are passed as parameters, which the coroutine keeps in its own frame; captures
// would be gone with the temporary lambda.
void PreferenceMutedUsersDatabase::write() {
  // Writes land in the order they were started, each with the whole list of its moment.
  runDetached(
      [](std::shared_ptr<PreferenceStore> store, QStringList muted) -> QCoro::Task<> {
        co_await store->setStringList(kKey, muted);
      }(m_store, list()),
      "Storing the muted users failed");
}

QCoro::Task<> PreferenceMutedUsersDatabase::add(QString nick) {
  // An already muted nick stops here: no write, and the last message stays.
  if (list().contains(nick)) co_return;
  list().append(nick);
  write();
  const std::shared_ptr<LastChatMessageDatabase> lastMessage = m_lastMessage();
  if (lastMessage->message() && lastMessage->message()->nick == nick) {
    co_await lastMessage->clear();
  }
}

QCoro::Task<> PreferenceMutedUsersDatabase::remove(QString nick) {
  if (list().removeOne(nick)) write();
  co_return;
}
