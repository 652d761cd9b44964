/*
 * Writes a new status into the list held in memory, leaving the other sessions untouched.
 */
#include "quitter/usecase/live_sessions/data/live_sessions_local_cache.h"

void LiveSessionsLocalCache::setStatus(const QString& id, LiveSessionStatus status) {
  if (!m_sessions) return;
  for (LiveSession& session : *m_sessions) {
    if (session.id == id) session = session.copyWith(status);
  }
}
