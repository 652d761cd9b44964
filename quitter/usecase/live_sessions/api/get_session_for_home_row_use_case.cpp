#include "quitter/usecase/live_sessions/api/get_session_for_home_row_use_case.h"

GetSessionForHomeRowUseCase::GetSessionForHomeRowUseCase(std::vector<LiveSession> sessions,
                                                         QDateTime now)
    : m_sessions(std::move(sessions)), m_now(std::move(now)) {}

std::optional<LiveSession> GetSessionForHomeRowUseCase::launch() const {
  const LiveSession* upcoming = nullptr;
  const LiveSession* past = nullptr;
  for (const LiveSession& session : m_sessions) {
    if (session.date > m_now) {
      if (!upcoming || session.date < upcoming->date) upcoming = &session;
    } else if (!past || session.date > past->date) {
      past = &session;
    }
  }
  if (upcoming) return *upcoming;
  if (past) return *past;
  return std::nullopt;
}
