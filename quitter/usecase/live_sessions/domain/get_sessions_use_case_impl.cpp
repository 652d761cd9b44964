/*
 * Loads the sessions of all languages into the notifier, then answers those it gives for the
 * user's language. A failed load throws before the notifier is changed.
 */
#include "quitter/usecase/live_sessions/domain/get_sessions_use_case_impl.h"

#include "quitter/usecase/live_sessions/data/live_sessions_repository.h"
#include "quitter/usecase/live_sessions/domain/live_sessions_change_notifier.h"
#include "quitter/widgets/user_language_provider.h"

GetSessionsUseCaseImpl::GetSessionsUseCaseImpl(std::shared_ptr<LiveSessionsRepository> repository,
                                               std::shared_ptr<UserLanguageProvider> language,
                                               std::shared_ptr<LiveSessionsChangeNotifier> notifier)
    : m_repository(std::move(repository)),
      m_language(std::move(language)),
      m_notifier(std::move(notifier)) {}

QCoro::Task<std::vector<LiveSession>> GetSessionsUseCaseImpl::launch() {
  std::vector<LiveSession> sessions = co_await m_repository->getLiveSessions();
  m_notifier->setSessions(std::move(sessions));
  // The language is read after the load, so a change made meanwhile counts.
  co_return m_notifier->getLiveSessions(m_language->language());
}
