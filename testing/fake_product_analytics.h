#pragma once

#include <QList>
#include <QStringList>
#include <memory>

#include "platform/product_analytics.h"

// A product-analytics client that records what it is told; `registerFactory` makes every client
// the app creates this one and records the configurations asked for. `fail` makes every call
// throw.
class FakeProductAnalytics : public ProductAnalytics {
 public:
  struct Track {
    QString name;
    QJsonObject properties;
  };

  static std::shared_ptr<FakeProductAnalytics> registerFactory();

  const ProductAnalyticsConfiguration& configuration() const override { return m_configuration; }
  void setUserId(const std::optional<QString>& userId) override;
  std::optional<QString> userId() const override { return m_userId; }
  void identify(const QJsonObject& userProperties) override;
  void track(const QString& eventName, const QJsonObject& properties) override;
  void flush() override;
  void reset() override;

  QStringList trackedNames() const;

  bool fail = false;
  int created = 0;
  QList<Track> tracks;
  QList<QJsonObject> identifies;
  QList<std::optional<QString>> userIdsSet;
  int flushes = 0;
  int resets = 0;

 private:
  void failIfTold() const;

  ProductAnalyticsConfiguration m_configuration;
  std::optional<QString> m_userId;
};
