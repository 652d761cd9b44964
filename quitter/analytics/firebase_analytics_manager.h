#pragma once

#include <QJsonObject>
#include <QString>

// Events to the analytics service only. Stateless; a failed send is dropped.
class FirebaseAnalyticsManager {
 public:
  void logEvent(const QString& name) const;
  void logEventWithParameters(const QString& name, const QJsonObject& parameters) const;
};
