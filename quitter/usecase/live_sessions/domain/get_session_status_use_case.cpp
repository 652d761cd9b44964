/*
 * Asks the repository for one session's status, passes it to the notifier and then answers it. If
 * the repository's task throws, launch ends before the notifier is touched, so no status is set
 * there.
 */
#include "quitter/usecase/live_sessions/domain/get_session_status_use_case.h"

#include "quitter/usecase/live_sessions/data/live_sessions_repository.h"
#include "quitter/usecase/live_sessions/domain/live_sessions_change_notifier.h"

GetSessionStatusUseCase::GetSessionStatusUseCase(std::shared_ptr<LiveSessionsRepository> repository,
                                                 std::shared_ptr<LiveSessionsChangeNotifier> notifier)
    : m_repository(std::move(repository)), m_notifier(std::move(notifier)) {}

QCoro::Task<LiveSessionStatus> GetSessionStatusUseCase::launch(QString id) {
  const LiveSessionStatus status = co_await m_repository->getSessionStatus(id);
  m_notifier->setSessionStatus(id, status);
  co_return status;
}
