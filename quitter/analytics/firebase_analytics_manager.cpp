#include "quitter/analytics/firebase_analytics_manager.h"

#include <exception>

#include "platform/analytics.h"

void FirebaseAnalyticsManager::logEvent(const QString& name) const {
  logEventWithParameters(name, {});
}

void FirebaseAnalyticsManager::logEventWithParameters(const QString& name,
                                                      const QJsonObject& parameters) const {
  try {
    Analytics::instance().logEvent(name, parameters);
  } catch (const std::exception&) {
    // Analytics never fail their caller.
  }
}
