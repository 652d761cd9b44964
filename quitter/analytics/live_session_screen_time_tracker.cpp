#include "quitter/analytics/live_session_screen_time_tracker.h"

#include "platform/detached_task.h"
#include "platform/service_registry.h"
#include "platform/time_provider.h"
#include "quitter/analytics/amplitude_manager.h"
#include "quitter/analytics/firebase_analytics_manager.h"

LiveSessionScreenTimeTracker::LiveSessionScreenTimeTracker(QString screenName,
                                                           QString liveSessionId)
    : LiveSessionScreenTimeTracker(std::move(screenName), std::move(liveSessionId),
                                   getIt<TimeProvider>()) {}

LiveSessionScreenTimeTracker::LiveSessionScreenTimeTracker(QString screenName,
                                                           QString liveSessionId,
                                                           std::shared_ptr<TimeProvider> clock)
    : m_screenName(std::move(screenName)),
      m_liveSessionId(std::move(liveSessionId)),
      m_clock(std::move(clock)) {}

std::chrono::milliseconds LiveSessionScreenTimeTracker::sinceStart() const {
  return std::chrono::milliseconds(m_startTime->msecsTo(m_clock->now()));
}

void LiveSessionScreenTimeTracker::start() {
  m_startTime = m_clock->now();
  m_accumulated = std::chrono::milliseconds(0);
  m_state = LiveSessionState::running;
}

void LiveSessionScreenTimeTracker::pause() {
  if (m_state != LiveSessionState::running || !m_startTime) return;
  m_accumulated += sinceStart();
  m_startTime.reset();
  m_state = LiveSessionState::paused;
}

void LiveSessionScreenTimeTracker::resume() {
  if (m_state != LiveSessionState::paused) return;
  m_startTime = m_clock->now();
  m_state = LiveSessionState::running;
}

void LiveSessionScreenTimeTracker::stop() {
  if (m_state == LiveSessionState::stopped) return;
  if (m_state == LiveSessionState::running && m_startTime) m_accumulated += sinceStart();
  runDetached(
      AmplitudeManager().logLiveSessionScreenTime(m_screenName, m_accumulated, m_liveSessionId),
      "Reporting the live-session screen time failed");
  FirebaseAnalyticsManager().logEventWithParameters(
      "live_session_screen_time", AmplitudeManager::liveSessionScreenTimeParameters(
                                      m_screenName, m_accumulated, m_liveSessionId));
  m_state = LiveSessionState::stopped;
  m_startTime.reset();
  m_accumulated = std::chrono::milliseconds(0);
}
