#pragma once

#include <QString>

// The live sessions' analytics: each event goes to the analytics service with
// "live_session_id" and, whatever the product-analytics switch says, to the product analytics
// with "session_id".
class LiveSessionsTracker {
 public:
  void logPlayerOpened(bool isLive, const QString& id) const;
  void logAddToCalendar(const QString& id) const;
  void logRegisterToSession(const QString& id) const;
  void logUnregisterFromSession(const QString& id) const;

 private:
  void log(const QString& event, const QString& id) const;
};
