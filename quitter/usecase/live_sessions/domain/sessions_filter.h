#pragma once

#include <QString>
#include <vector>

#include "quitter/usecase/live_sessions/api/live_session.h"

// The sessions in the user's language (its first two letters), in list order; where none is,
// the Spanish ones, which most users follow.
class SessionsFilter {
 public:
  explicit SessionsFilter(QString language);

  std::vector<LiveSession> filterSessions(const std::vector<LiveSession>& sessions) const;

 private:
  QString m_language;
};
