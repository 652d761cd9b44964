/*
 * Selects sessions by language prefix, in one pass for the user's language and, if that keeps
 * nothing, a second for Spanish.
 */
#include "quitter/usecase/live_sessions/domain/sessions_filter.h"

namespace {

std::vector<LiveSession> sessionsInLanguage(const std::vector<LiveSession>& sessions,
                                            const QString& prefix) {
  std::vector<LiveSession> kept;
  for (const LiveSession& session : sessions) {
    if (session.language.startsWith(prefix)) kept.push_back(session);
  }
  return kept;
}

}  // namespace

SessionsFilter::SessionsFilter(QString language) : m_language(std::move(language)) {}

std::vector<LiveSession> SessionsFilter::filterSessions(const std::vector<LiveSession>& sessions) const {
  // Cutting to two letters drops the region: "pt_BR" searches for "pt", and "en_GB" also keeps
  // "en_US".
  std::vector<LiveSession> kept = sessionsInLanguage(sessions, m_language.left(2));
  if (kept.empty()) kept = sessionsInLanguage(sessions, QStringLiteral("es"));
  return kept;
}
