#include "quitter/analytics/analytics_manager.h"

#include "quitter/analytics/amplitude_manager.h"
#include "quitter/analytics/firebase_analytics_manager.h"

void AnalyticsManager::logEvent(const QString& name, bool mustTrackOnAmplitude) const {
  FirebaseAnalyticsManager().logEvent(name);
  AmplitudeManager().logAmplitudeEvent(name, mustTrackOnAmplitude);
}

void AnalyticsManager::logEventWithParameters(const QString& name, const QJsonObject& parameters,
                                              bool mustTrackOnAmplitude) const {
  FirebaseAnalyticsManager().logEventWithParameters(name, parameters);
  AmplitudeManager().logAmplitudeEventWithParameters(name, parameters, mustTrackOnAmplitude);
}

void AnalyticsManager::logFirebaseForegroundNotification() const {
  AmplitudeManager().logAmplitudeEventWithParameters("push_notification",
                                                     {{"type", "foreground"}, {"os", "ios"}});
  FirebaseAnalyticsManager().logEvent("push_foreground_ios");
}

void AnalyticsManager::logFirebaseBackgroundNotification() const {
  AmplitudeManager().logAmplitudeEventWithParameters("push_notification",
                                                     {{"type", "background"}, {"os", "ios"}});
  FirebaseAnalyticsManager().logEvent("push_background_ios");
}

void AnalyticsManager::logBuddyAcceptRequest() const { logEvent("accept_buddy_request_clicked"); }

void AnalyticsManager::logAddToBuddies() const { logEvent("add_to_buddies_clicked"); }

void AnalyticsManager::logBuddyCancelRequest() const { logEvent("cancel_buddy_request_clicked"); }

void AnalyticsManager::logBuddyRemove() const { logEvent("remove_buddy_clicked"); }
