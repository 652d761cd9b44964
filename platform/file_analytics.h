#pragma once

#include "platform/analytics.h"

// Analytics kept on this machine: one JSON line per event or screen view in
// "analytics_events.jsonl" in the app's home.
class FileAnalytics : public Analytics {
 public:
  void logEvent(const QString& name, const QJsonObject& parameters) override;
  void logScreenView(const QString& screenClass, const QString& screenName) override;

  static QString path();
};
