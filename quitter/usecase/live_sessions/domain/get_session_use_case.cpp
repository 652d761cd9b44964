/*
 * Loads the sessions into the notifier and looks for one id among those it gives for the user's
 * language. An id that exists only in another language therefore ends in the exception.
 */
#include "quitter/usecase/live_sessions/domain/get_session_use_case.h"

#include <stdexcept>

#include "quitter/usecase/live_sessions/data/live_sessions_repository.h"
#include "quitter/usecase/live_sessions/domain/live_sessions_change_notifier.h"
#include "quitter/widgets/user_language_provider.h"

GetSessionUseCase::GetSessionUseCase(std::shared_ptr<LiveSessionsRepository> repository,
                                     std::shared_ptr<UserLanguageProvider> language,
                                     std::shared_ptr<LiveSessionsChangeNotifier> notifier)
    : m_repository(std::move(repository)),
      m_language(std::move(language)),
      m_notifier(std::move(notifier)) {}

QCoro::Task<LiveSession> GetSessionUseCase::launch(QString id) {
  std::vector<LiveSession> sessions = co_await m_repository->getLiveSessions();
  // Must come before the loop, which searches the notifier's list and not the local one.
  m_notifier->setSessions(std::move(sessions));
  for (const LiveSession& session : m_notifier->getLiveSessions(m_language->language())) {
    if (session.id == id) co_return session;
  }
  throw std::runtime_error("No live session " + id.toStdString());
}
