/*
 * Turns quitline actions into analytics events, each carrying the country code fixed at
 * construction. The methods use m_analytics without checking it, so the tracker needs a non-null
 * manager.
 */
#include "quitter/usecase/cravings/quitlines/quitlines_tracker.h"

#include <QJsonObject>

#include "quitter/analytics/analytics_manager.h"

QuitlinesTracker::QuitlinesTracker(QString countryCode, std::shared_ptr<AnalyticsManager> analytics)
    : m_countryCode(std::move(countryCode)), m_analytics(std::move(analytics)) {}

void QuitlinesTracker::trackCall(const QString& number) const {
  m_analytics->logEventWithParameters(
      QStringLiteral("quitline_phone_call"),
      {{"country", m_countryCode}, {"phone_number", number}}, true);
}

void QuitlinesTracker::trackSmsSent(const QString& number) const {
  m_analytics->logEventWithParameters(QStringLiteral("quitline_sms_sent"),
                                      {{"country", m_countryCode}, {"phone_number", number}},
                                      true);
}

void QuitlinesTracker::trackWebOpened(const QString& address, const QString& name) const {
  m_analytics->logEventWithParameters(
      QStringLiteral("quitline_web_open"),
      {{"country", m_countryCode}, {"url", address}, {"name", name}}, true);
}

void QuitlinesTracker::trackCustomService(const QString& identifier) const {
  // The identifier becomes part of the event's name and is not sent as a parameter: "ssb" gives
  // "quitline_custom_ssb_clicked". Changing an identifier therefore starts a different event.
  m_analytics->logEventWithParameters(
      QStringLiteral("quitline_custom_") + identifier + QStringLiteral("_clicked"),
      {{"country", m_countryCode}}, true);
}
