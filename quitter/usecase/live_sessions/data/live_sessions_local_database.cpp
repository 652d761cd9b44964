/*
 * Keeps the sessions as one text in the preference store, with the same mapper writing and reading
 * it. Each write replaces the whole list.
 */
#include "quitter/usecase/live_sessions/data/live_sessions_local_database.h"

#include <exception>

#include "platform/preference_store.h"
#include "quitter/usecase/live_sessions/data/live_session_api_mapper.h"

LiveSessionsLocalDatabase::LiveSessionsLocalDatabase(std::shared_ptr<PreferenceStore> store,
                                                     std::shared_ptr<LiveSessionApiMapper> mapper)
    : m_store(std::move(store)), m_mapper(std::move(mapper)) {}

std::optional<std::vector<LiveSession>> LiveSessionsLocalDatabase::get() const {
  const std::optional<QString> stored = m_store->getString(kKey);
  if (!stored) return std::nullopt;
  // One session that does not fit makes the mapper throw for the whole text, so a partial list is
  // never answered.
  try {
    return m_mapper->toDomainList(*stored);
  } catch (const std::exception&) {
    // A damaged copy is as good as none: the back end is asked instead.
    return std::nullopt;
  }
}

QCoro::Task<> LiveSessionsLocalDatabase::set(std::vector<LiveSession> sessions) {
  co_await m_store->setString(kKey, m_mapper->toApiList(sessions));
}
