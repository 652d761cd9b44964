#pragma once

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <chrono>

#include "quitter/analytics/logger.h"

// Product analytics: events go out only while tracking is enabled (the remote switch, else the
// installation's own preference), or when the caller insists. Every instance behaves the same:
// the state lives in the preferences and the registry. Nothing here throws into its caller.
class AmplitudeManager {
 public:
  static constexpr const char* kTrackingPreferenceKey = "amplitude_tracking_enabled";
  static constexpr const char* kBuildType = "release";

  explicit AmplitudeManager(QString trackingPreferenceKey = kTrackingPreferenceKey,
                            Logger logger = {});

  // The remote switch when on; otherwise the stored preference when there is one; else false.
  bool isTrackingEnabled() const;

  void logAmplitudeEvent(const QString& name, bool mustTrack = false) const;
  // The properties carry "build_type" = "release" over the caller's parameters.
  void logAmplitudeEventWithParameters(const QString& name, const QJsonObject& parameters,
                                       bool mustTrackOnAmplitude = false) const;
  // The user id of the signed-in account (cleared when nobody is) and "app_runs".
  void updateUserProperties() const;

  // From now on every event of this installation is tracked.
  QCoro::Task<> forceTrackingEnabled() const;
  // Watching a live session switches tracking on for good, then reports the time watched.
  QCoro::Task<> logLiveSessionScreenTime(QString screenName, std::chrono::milliseconds duration,
                                         QString liveSessionId) const;
  // The parameters of "live_session_screen_time": whole seconds, fractions dropped.
  static QJsonObject liveSessionScreenTimeParameters(const QString& screenName,
                                                     std::chrono::milliseconds duration,
                                                     const QString& liveSessionId);
  // Forgets the signed-out user in the client, when there is one.
  void reset() const;

  // Developer tools: the in-app log, one check per line, and a test event.
  QStringList getLogs() const { return m_logger.getLogs(); }
  QCoro::Task<> clearLogs() const { return m_logger.clearLogs(); }
  QString diagnoseAmplitudeIssues() const;
  QString testAmplitudeConnection() const;

 private:
  QString m_trackingPreferenceKey;
  Logger m_logger;
};
