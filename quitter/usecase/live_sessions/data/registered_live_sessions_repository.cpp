/*
 * Changes the registrations by reading the stored ids, editing that list and writing it back
 * whole. Nothing is held between calls.
 */
#include "quitter/usecase/live_sessions/data/registered_live_sessions_repository.h"

#include "quitter/usecase/live_sessions/data/registered_live_sessions_database.h"

RegisteredLiveSessionsRepository::RegisteredLiveSessionsRepository(
    std::shared_ptr<RegisteredLiveSessionsDatabase> database)
    : m_database(std::move(database)) {}

QStringList RegisteredLiveSessionsRepository::getRegisteredLiveSessions() const {
  return m_database->getRegisteredLiveSessions();
}

QCoro::Task<QStringList> RegisteredLiveSessionsRepository::registerLiveSession(QString id) {
  QStringList ids = m_database->getRegisteredLiveSessions();
  // Duplicates are kept: 1, 2 and 1 again are stored as three entries.
  ids.append(id);
  co_await m_database->setRegisteredLiveSessions(ids);
  co_return ids;
}

QCoro::Task<QStringList> RegisteredLiveSessionsRepository::unregisterLiveSession(QString id) {
  QStringList ids = m_database->getRegisteredLiveSessions();
  // An unknown id changes nothing, yet the list is still written.
  ids.removeOne(id);
  co_await m_database->setRegisteredLiveSessions(ids);
  co_return ids;
}
