/*
 * Checks whether the announced session has changed status once it is due. launch() takes the
 * session from the banner, so the banner must have been updated beforehand, and writes the answer
 * to the shared list; it does not update the banner itself.
 */
#include "quitter/usecase/live_sessions/domain/refresh_upcoming_session_status_use_case_impl.h"

#include "platform/time_provider.h"
#include "quitter/usecase/live_sessions/api/live_session_banner_change_notifier.h"
#include "quitter/usecase/live_sessions/data/live_sessions_repository.h"
#include "quitter/usecase/live_sessions/domain/live_sessions_change_notifier.h"
#include "quitter/usecase/live_sessions/live_sessions_log.h"

RefreshUpcomingSessionStatusUseCaseImpl::RefreshUpcomingSessionStatusUseCaseImpl(
    std::shared_ptr<LiveSessionsRepository> repository,
    std::shared_ptr<LiveSessionsChangeNotifier> sessions,
    std::shared_ptr<LiveSessionBannerChangeNotifier> banner, std::shared_ptr<TimeProvider> time)
    : m_repository(std::move(repository)),
      m_sessions(std::move(sessions)),
      m_banner(std::move(banner)),
      m_time(std::move(time)) {}

QCoro::Task<> RefreshUpcomingSessionStatusUseCaseImpl::launch() {
  if (m_sessions->streamingSession()) co_return;
  // A visible banner without minutes shows a streaming session, which has no start to wait for.
  if (!m_banner->isVisible() || !m_banner->session() || !m_banner->minutes()) co_return;
  // A copy, because the banner may move on to another session while the request is suspended.
  const LiveSession session = *m_banner->session();
  if (session.date > m_time->now()) co_return;
  try {
    const LiveSessionStatus status = co_await m_repository->getSessionStatus(session.id);
    m_sessions->setSessionStatus(session.id, status);
  } catch (const std::exception& failure) {
    qCDebug(lcLiveSessions) << "Live session status refresh failed:" << failure.what();
  }
}
