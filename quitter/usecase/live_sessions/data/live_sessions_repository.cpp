/*
 * Answers the sessions from memory, else from the stored copy, else from the back end. The first
 * two also start a refresh that no caller awaits, and a stored copy is put into memory for later
 * calls. A status fetched on its own changes memory only until the next successful refresh
 * replaces the list.
 */
#include "quitter/usecase/live_sessions/data/live_sessions_repository.h"

#include "quitter/usecase/live_sessions/data/get_live_session_status_api_call.h"
#include "quitter/usecase/live_sessions/data/get_live_session_streaming_api_call.h"
#include "quitter/usecase/live_sessions/data/get_live_sessions_api_call.h"
#include "quitter/usecase/live_sessions/data/live_sessions_local_cache.h"
#include "quitter/usecase/live_sessions/data/live_sessions_local_database.h"
#include "quitter/usecase/live_sessions/live_sessions_log.h"

LiveSessionsRepository::LiveSessionsRepository(
    std::shared_ptr<GetLiveSessionsApiCall> sessionsCall,
    std::shared_ptr<GetLiveSessionStatusApiCall> statusCall,
    std::shared_ptr<GetLiveSessionStreamingApiCall> streamingCall,
    std::shared_ptr<LiveSessionsLocalDatabase> local, std::shared_ptr<LiveSessionsLocalCache> cache)
    : m_sessionsCall(std::move(sessionsCall)),
      m_statusCall(std::move(statusCall)),
      m_streamingCall(std::move(streamingCall)),
      m_local(std::move(local)),
      m_cache(std::move(cache)) {}

QCoro::Task<std::vector<LiveSession>> LiveSessionsRepository::update(
    std::shared_ptr<GetLiveSessionsApiCall> call, std::shared_ptr<LiveSessionsLocalDatabase> local,
    std::shared_ptr<LiveSessionsLocalCache> cache) {
  // A failed request throws here, before either write, so the store and memory keep what they had.
  std::vector<LiveSession> sessions = co_await call->launch();
  // Stored first: whoever sees the new list in memory can count on the copy being written.
  co_await local->set(sessions);
  cache->set(sessions);
  co_return sessions;
}

QCoro::Task<std::vector<LiveSession>> LiveSessionsRepository::updateLiveSessions() {
  return update(m_sessionsCall, m_local, m_cache);
}

void LiveSessionsRepository::refreshInBackground() const {
  // The task is a parameter and not a capture, because parameters live in the coroutine's frame
  // while the temporary lambda is gone after this statement.
  [](QCoro::Task<std::vector<LiveSession>> refresh) -> QCoro::Task<> {
    try {
      co_await std::move(refresh);
    } catch (const std::exception& failure) {
      // The list held keeps answering until a refresh gets through.
      qCDebug(lcLiveSessions) << "Live sessions refresh failed:" << failure.what();
    }
  }(update(m_sessionsCall, m_local, m_cache));
}

QCoro::Task<std::vector<LiveSession>> LiveSessionsRepository::getLiveSessions() {
  if (const std::optional<std::vector<LiveSession>>& held = m_cache->sessions()) {
    // Copied before the refresh starts, since `held` refers to the cache's own list, which the
    // refresh replaces.
    std::vector<LiveSession> sessions = *held;
    refreshInBackground();
    co_return sessions;
  }
  if (std::optional<std::vector<LiveSession>> stored = m_local->get()) {
    // Set before the refresh starts, or the old copy could overwrite the fresh list.
    m_cache->set(*stored);
    refreshInBackground();
    co_return std::move(*stored);
  }
  co_return co_await updateLiveSessions();
}

QCoro::Task<LiveSessionStatus> LiveSessionsRepository::getSessionStatus(QString id) {
  const LiveSessionStatus status = co_await m_statusCall->launch(id);
  m_cache->setStatus(id, status);
  co_return status;
}

QCoro::Task<std::optional<LiveSession>> LiveSessionsRepository::getLiveSessionStreaming() {
  return m_streamingCall->launch();
}
