#pragma once

#include <QJsonObject>
#include <QString>

// The analytics service: named events with parameters, and screen views. Sends are not
// awaited and never throw.
class Analytics {
 public:
  virtual ~Analytics() = default;

  // The registry's service, registered on first use (events in the app's home).
  static Analytics& instance();

  virtual void logEvent(const QString& name, const QJsonObject& parameters) = 0;
  virtual void logScreenView(const QString& screenClass, const QString& screenName) = 0;
};
