#pragma once

#include <QJsonObject>
#include <QString>

// The one entry for analytics events: each goes to the analytics service and, when product
// analytics tracking is on or `mustTrackOnAmplitude` is set, to the product analytics.
// Parameters map names to texts, numbers or booleans. Stateless; never throws.
class AnalyticsManager {
 public:
  void logEvent(const QString& name, bool mustTrackOnAmplitude = false) const;
  void logEventWithParameters(const QString& name, const QJsonObject& parameters,
                              bool mustTrackOnAmplitude = false) const;

  // For every push message received while the app is in front / in the background.
  void logFirebaseForegroundNotification() const;
  void logFirebaseBackgroundNotification() const;

  void logBuddyAcceptRequest() const;
  void logAddToBuddies() const;
  void logBuddyCancelRequest() const;
  void logBuddyRemove() const;
};
