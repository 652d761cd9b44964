#pragma once

#include "platform/product_analytics.h"

// Product analytics kept on this machine: each track and identify is one JSON line in
// "product_analytics.jsonl" in the app's home, with the user id of the moment. Nothing is
// queued, so a flush has nothing to do.
class FileProductAnalytics : public ProductAnalytics {
 public:
  explicit FileProductAnalytics(ProductAnalyticsConfiguration configuration);

  const ProductAnalyticsConfiguration& configuration() const override { return m_configuration; }
  void setUserId(const std::optional<QString>& userId) override;
  std::optional<QString> userId() const override { return m_userId; }
  void identify(const QJsonObject& userProperties) override;
  void track(const QString& eventName, const QJsonObject& properties) override;
  void flush() override {}
  void reset() override;

  static QString path();

 private:
  void append(QJsonObject record);

  ProductAnalyticsConfiguration m_configuration;
  std::optional<QString> m_userId;
};
