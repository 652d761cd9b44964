/*
 * Decides what the banner shows from the shared sessions, the user's language and the clock. A
 * streaming session settles it at once; otherwise launch() scans the filtered list and either
 * shows the best candidate or hides the banner.
 */
#include "quitter/usecase/live_sessions/domain/update_live_session_banner_use_case_impl.h"

#include "platform/time_provider.h"
#include "quitter/usecase/live_sessions/api/live_session_banner_change_notifier.h"
#include "quitter/usecase/live_sessions/domain/live_sessions_change_notifier.h"
#include "quitter/widgets/user_language_provider.h"

UpdateLiveSessionBannerUseCaseImpl::UpdateLiveSessionBannerUseCaseImpl(
    std::shared_ptr<LiveSessionsChangeNotifier> sessions,
    std::shared_ptr<LiveSessionBannerChangeNotifier> banner,
    std::shared_ptr<UserLanguageProvider> language, std::shared_ptr<TimeProvider> time,
    LiveSessionCalculator calculator)
    : m_sessions(std::move(sessions)),
      m_banner(std::move(banner)),
      m_language(std::move(language)),
      m_time(std::move(time)),
      m_calculator(calculator) {}

QCoro::Task<> UpdateLiveSessionBannerUseCaseImpl::launch() {
  if (const std::optional<LiveSession>& streaming = m_sessions->streamingSession()) {
    m_banner->showStreaming(*streaming);
    co_return;
  }
  // Read once, so the window check and the minutes refer to the same moment.
  const QDateTime now = m_time->now();
  const LiveSession* first = nullptr;
  // The filtered copy needs a name: first points into it and is used after the loop.
  const std::vector<LiveSession> sessions = m_sessions->getLiveSessions(m_language->language());
  for (const LiveSession& session : sessions) {
    if (session.status != LiveSessionStatus::upcoming) continue;
    if (!m_calculator.acceptsEarlyQuestions(session, now)) continue;
    // Strictly earlier, so of two sessions with the same date the one listed first wins.
    if (!first || session.date < first->date) first = &session;
  }
  if (!first) {
    m_banner->hide();
    co_return;
  }
  m_banner->show(*first, m_calculator.minutesUntilStart(*first, now));
}
