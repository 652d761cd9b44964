/*
 * Takes either a fixed debug session or the one the repository reports as streaming, and passes it
 * to the notifier. None is passed on too, which is how the notifier learns that nothing is
 * streaming.
 */
#include "quitter/usecase/live_sessions/domain/get_session_streaming_use_case_impl.h"

#include "quitter/usecase/live_sessions/api/live_sessions_debug_switch.h"
#include "quitter/usecase/live_sessions/data/live_sessions_repository.h"
#include "quitter/usecase/live_sessions/domain/live_sessions_change_notifier.h"

GetSessionStreamingUseCaseImpl::GetSessionStreamingUseCaseImpl(
    std::shared_ptr<LiveSessionsRepository> repository,
    std::shared_ptr<LiveSessionsChangeNotifier> notifier,
    std::shared_ptr<LiveSessionsDebugSwitch> debugSwitch)
    : m_repository(std::move(repository)),
      m_notifier(std::move(notifier)),
      m_debugSwitch(std::move(debugSwitch)) {}

LiveSession GetSessionStreamingUseCaseImpl::debugSession() {
  LiveSession session;
  session.id = QStringLiteral("debug");
  // No time zone is given, so this is midnight in local time.
  session.date = QDateTime(QDate(1000, 1, 1), QTime(0, 0));
  session.status = LiveSessionStatus::live;
  session.language = QStringLiteral("en");
  session.sessionTitle = QStringLiteral("Debug");
  return session;
}

QCoro::Task<> GetSessionStreamingUseCaseImpl::launch() {
  std::optional<LiveSession> streaming;
  // Read at each launch, so a flipped switch shows from the next launch on; while it is on, the
  // repository is not asked.
  if (m_debugSwitch->isOn()) {
    streaming = debugSession();
  } else {
    streaming = co_await m_repository->getLiveSessionStreaming();
  }
  m_notifier->setStreamingSession(std::move(streaming));
}
