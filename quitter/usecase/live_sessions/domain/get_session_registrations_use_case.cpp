/*
 * Reads the registered ids from the repository and passes them to the notifier before answering
 * the same list. The read is synchronous, and an empty list is passed on too, replacing ids set
 * earlier.
 */
#include "quitter/usecase/live_sessions/domain/get_session_registrations_use_case.h"

#include "quitter/usecase/live_sessions/data/registered_live_sessions_repository.h"
#include "quitter/usecase/live_sessions/domain/live_sessions_change_notifier.h"

GetSessionRegistrationsUseCase::GetSessionRegistrationsUseCase(
    std::shared_ptr<RegisteredLiveSessionsRepository> repository,
    std::shared_ptr<LiveSessionsChangeNotifier> notifier)
    : m_repository(std::move(repository)), m_notifier(std::move(notifier)) {}

QStringList GetSessionRegistrationsUseCase::launch() {
  const QStringList ids = m_repository->getRegisteredLiveSessions();
  m_notifier->setRegisteredSessions(ids);
  return ids;
}
