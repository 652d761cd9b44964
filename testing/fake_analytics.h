#pragma once

#include <QList>

#include "platform/analytics.h"

// Records every event and screen view; register it in the registry as `Analytics`.
class FakeAnalytics : public Analytics {
 public:
  struct Event {
    QString name;
    QJsonObject parameters;
  };

  void logEvent(const QString& name, const QJsonObject& parameters) override;
  void logScreenView(const QString& screenClass, const QString& screenName) override;

  QStringList eventNames() const;

  QList<Event> events;
  // "class/name" of each screen view.
  QStringList screenViews;
};
