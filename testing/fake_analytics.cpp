/*
 * Appends events and screen views to separate lists in call order, so the order between an event
 * and a view is lost.
 */
#include "testing/fake_analytics.h"

#include <QStringList>

void FakeAnalytics::logEvent(const QString& name, const QJsonObject& parameters) {
  events.append({name, parameters});
}

void FakeAnalytics::logScreenView(const QString& screenClass, const QString& screenName) {
  screenViews.append(screenClass + "/" + screenName);
}

QStringList FakeAnalytics::eventNames() const {
  QStringList names;
  for (const Event& event : events) names << event.name;
  return names;
}
