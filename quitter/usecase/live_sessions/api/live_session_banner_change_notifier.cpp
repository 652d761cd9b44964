#include "quitter/usecase/live_sessions/api/live_session_banner_change_notifier.h"

void LiveSessionBannerChangeNotifier::setSession(std::optional<LiveSession> session) {
  if (session == m_session) return;
  m_session = std::move(session);
  emit changed();
}
