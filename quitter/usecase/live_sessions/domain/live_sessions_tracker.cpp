/*
 * Reports live-session events to two analytics services under one event name. The public methods
 * only choose that name and log() does both sends, so another event needs no more than a name and
 * a session id.
 */
#include "quitter/usecase/live_sessions/domain/live_sessions_tracker.h"

#include <QJsonObject>

#include "quitter/analytics/amplitude_manager.h"
#include "quitter/analytics/firebase_analytics_manager.h"

void LiveSessionsTracker::log(const QString& event, const QString& id) const {
  FirebaseAnalyticsManager().logEventWithParameters(event, {{"live_session_id", id}});
  AmplitudeManager().logAmplitudeEventWithParameters(event, {{"session_id", id}}, true);
}

// isLive selects the event name instead of travelling as a parameter, so live and recorded
// openings arrive as two separate events.
void LiveSessionsTracker::logPlayerOpened(bool isLive, const QString& id) const {
  log(isLive ? QStringLiteral("live_session_live_opened")
             : QStringLiteral("live_session_recording_opened"),
      id);
}

void LiveSessionsTracker::logAddToCalendar(const QString& id) const {
  log(QStringLiteral("add_session_to_calendar"), id);
}

void LiveSessionsTracker::logRegisterToSession(const QString& id) const {
  log(QStringLiteral("register_to_session"), id);
}

void LiveSessionsTracker::logUnregisterFromSession(const QString& id) const {
  log(QStringLiteral("unregister_from_session"), id);
}
