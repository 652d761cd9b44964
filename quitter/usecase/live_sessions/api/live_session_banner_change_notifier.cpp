#include "quitter/usecase/live_sessions/api/live_session_banner_change_notifier.h"

void LiveSessionBannerChangeNotifier::showStreaming(const LiveSession& session) {
  show(session, std::nullopt);
}

void LiveSessionBannerChangeNotifier::show(const LiveSession& session, std::optional<int> minutes) {
  if (m_visible && m_session == session && m_minutes == minutes) return;
  m_session = session;
  m_minutes = minutes;
  m_visible = true;
  emit changed();
}

void LiveSessionBannerChangeNotifier::hide() {
  if (!m_visible) return;
  m_visible = false;
  emit changed();
}

#include "moc_live_session_banner_change_notifier.cpp"
