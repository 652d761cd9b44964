/*
 * Reads and writes the registered ids as one string list in the preference store. A missing value
 * reads as an empty list, and each write replaces the whole list.
 */
#include "quitter/usecase/live_sessions/data/registered_live_sessions_database.h"

#include "platform/preference_store.h"

RegisteredLiveSessionsDatabase::RegisteredLiveSessionsDatabase(std::shared_ptr<PreferenceStore> store)
    : m_store(std::move(store)) {}

QStringList RegisteredLiveSessionsDatabase::getRegisteredLiveSessions() const {
  return m_store->getStringList(kKey).value_or(QStringList());
}

QCoro::Task<> RegisteredLiveSessionsDatabase::setRegisteredLiveSessions(QStringList ids) {
  co_await m_store->setStringList(kKey, ids);
}
