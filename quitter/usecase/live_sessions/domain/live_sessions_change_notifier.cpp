/*
 * Holds the shared state of the live sessions and emits changed() after a write. Replacing the
 * list or the registered ids emits every time, whereas a status or streaming write compares first
 * and stays silent when nothing differs. Language is applied on reading, so the stored list stays
 * unfiltered.
 */
#include "quitter/usecase/live_sessions/domain/live_sessions_change_notifier.h"

#include <algorithm>

#include "quitter/usecase/live_sessions/domain/sessions_filter.h"

void LiveSessionsChangeNotifier::setSessions(std::vector<LiveSession> sessions) {
  m_sessions = std::move(sessions);
  emit changed();
}

std::vector<LiveSession> LiveSessionsChangeNotifier::getLiveSessions(const QString& language) const {
  if (!m_sessions) return {};
  return SessionsFilter(language).filterSessions(*m_sessions);
}

void LiveSessionsChangeNotifier::setSessionStatus(const QString& id, LiveSessionStatus status) {
  if (!m_sessions) return;
  // Looks before writing, so an unknown id or an unchanged status emits nothing.
  const bool differs = std::any_of(m_sessions->begin(), m_sessions->end(), [&](const LiveSession& s) {
    return s.id == id && s.status != status;
  });
  if (!differs) return;
  for (LiveSession& session : *m_sessions) {
    if (session.id == id) session = session.copyWith(status);
  }
  emit changed();
}

void LiveSessionsChangeNotifier::setStreamingSession(std::optional<LiveSession> session) {
  // Only ids are compared: a newer copy of the same session is dropped and the held one stays.
  const std::optional<QString> newId = session ? std::optional(session->id) : std::nullopt;
  const std::optional<QString> oldId = m_streaming ? std::optional(m_streaming->id) : std::nullopt;
  if (newId == oldId) return;
  m_streaming = std::move(session);
  emit changed();
}

void LiveSessionsChangeNotifier::setRegisteredSessions(QStringList ids) {
  m_registered = std::move(ids);
  emit changed();
}

#include "moc_live_sessions_change_notifier.cpp"
