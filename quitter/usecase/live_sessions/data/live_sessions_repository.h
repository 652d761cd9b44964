#pragma once

#include <QCoro/QCoroTask>
#include <memory>
#include <optional>
#include <vector>

#include "quitter/usecase/live_sessions/api/live_session.h"

class GetLiveSessionStatusApiCall;
class GetLiveSessionStreamingApiCall;
class GetLiveSessionsApiCall;
class LiveSessionsLocalCache;
class LiveSessionsLocalDatabase;

// The sessions stale-while-refresh: what is held in memory or stored answers at once while the
// back end is asked again in the background; only without either does the caller wait (and
// fail with the request).
class LiveSessionsRepository {
 public:
  LiveSessionsRepository(std::shared_ptr<GetLiveSessionsApiCall> sessionsCall,
                         std::shared_ptr<GetLiveSessionStatusApiCall> statusCall,
                         std::shared_ptr<GetLiveSessionStreamingApiCall> streamingCall,
                         std::shared_ptr<LiveSessionsLocalDatabase> local,
                         std::shared_ptr<LiveSessionsLocalCache> cache);
  virtual ~LiveSessionsRepository() = default;

  virtual QCoro::Task<std::vector<LiveSession>> getLiveSessions();
  // Asks the back end, stores the answer and holds it in memory.
  QCoro::Task<std::vector<LiveSession>> updateLiveSessions();
  // The status now; the list in memory takes it too (the stored copy does not).
  virtual QCoro::Task<LiveSessionStatus> getSessionStatus(QString id);
  virtual QCoro::Task<std::optional<LiveSession>> getLiveSessionStreaming();

 private:
  // Alive on its own, past the repository: a refresh in the background is nobody's to wait for.
  static QCoro::Task<std::vector<LiveSession>> update(
      std::shared_ptr<GetLiveSessionsApiCall> call, std::shared_ptr<LiveSessionsLocalDatabase> local,
      std::shared_ptr<LiveSessionsLocalCache> cache);
  void refreshInBackground() const;

  std::shared_ptr<GetLiveSessionsApiCall> m_sessionsCall;
  std::shared_ptr<GetLiveSessionStatusApiCall> m_statusCall;
  std::shared_ptr<GetLiveSessionStreamingApiCall> m_streamingCall;
  std::shared_ptr<LiveSessionsLocalDatabase> m_local;
  std::shared_ptr<LiveSessionsLocalCache> m_cache;
};
