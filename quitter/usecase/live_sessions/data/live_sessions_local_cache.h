#pragma once

#include <optional>
#include <vector>

#include "quitter/usecase/live_sessions/api/live_session.h"

// The sessions' list in memory for the rest of the run; none until the first load.
class LiveSessionsLocalCache {
 public:
  const std::optional<std::vector<LiveSession>>& sessions() const { return m_sessions; }
  void set(std::vector<LiveSession> sessions) { m_sessions = std::move(sessions); }
  // Gives each session of `id` the new status; nothing without a list.
  void setStatus(const QString& id, LiveSessionStatus status);

 private:
  std::optional<std::vector<LiveSession>> m_sessions;
};
