/*
 * Runs a removal in a fixed order: repository, shared ids, analytics. If the repository throws,
 * execute() ends there, so the other two never report a removal that failed.
 */
#include "quitter/usecase/live_sessions/domain/unregister_from_session_use_case.h"

#include "quitter/usecase/live_sessions/data/registered_live_sessions_repository.h"
#include "quitter/usecase/live_sessions/domain/live_sessions_change_notifier.h"
#include "quitter/usecase/live_sessions/domain/live_sessions_tracker.h"

UnregisterFromSessionUseCase::UnregisterFromSessionUseCase(std::shared_ptr<RegisteredLiveSessionsRepository> repository,
           std::shared_ptr<LiveSessionsChangeNotifier> notifier,
           std::shared_ptr<LiveSessionsTracker> tracker)
    : m_repository(std::move(repository)),
      m_notifier(std::move(notifier)),
      m_tracker(std::move(tracker)) {}

QCoro::Task<QStringList> UnregisterFromSessionUseCase::execute(QString id) {
  const QStringList ids = co_await m_repository->unregisterLiveSession(id);
  // Replaces the held ids outright, so the repository's answer has to be the full list.
  m_notifier->setRegisteredSessions(ids);
  m_tracker->logUnregisterFromSession(id);
  co_return ids;
}
