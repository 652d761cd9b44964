#pragma once

#include <QString>
#include <memory>

class AnalyticsManager;

// The quitline actions the user takes, with the country they belong to; each also goes to the
// product analytics.
class QuitlinesTracker {
 public:
  QuitlinesTracker(QString countryCode, std::shared_ptr<AnalyticsManager> analytics);

  void trackCall(const QString& number) const;
  void trackSmsSent(const QString& number) const;
  void trackWebOpened(const QString& address, const QString& name) const;
  void trackCustomService(const QString& identifier) const;

 private:
  QString m_countryCode;
  std::shared_ptr<AnalyticsManager> m_analytics;
};
