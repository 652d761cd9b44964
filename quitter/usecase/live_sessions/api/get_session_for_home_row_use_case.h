#pragma once

#include <QDateTime>
#include <optional>
#include <vector>

#include "quitter/usecase/live_sessions/api/live_session.h"

// The session the home row shows: the upcoming one that starts soonest, else the past one that
// started last; none without sessions.
class GetSessionForHomeRowUseCase {
 public:
  GetSessionForHomeRowUseCase(std::vector<LiveSession> sessions, QDateTime now);

  std::optional<LiveSession> launch() const;

 private:
  std::vector<LiveSession> m_sessions;
  QDateTime m_now;
};
