#pragma once

#include <QJsonObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

// How a product-analytics client is made: its project key (never logged nor stored), the
// server zone its events go to and whether it logs at debug level.
struct ProductAnalyticsConfiguration {
  QString apiKey;
  QString serverZone = QStringLiteral("US");
  bool debugLogLevel = false;
};

// A product-analytics client: events and user properties of one installation, under a user id
// when one is set. Calls throw on failure.
class ProductAnalytics {
 public:
  using Factory = std::function<std::shared_ptr<ProductAnalytics>(ProductAnalyticsConfiguration)>;

  virtual ~ProductAnalytics() = default;

  // A client made by the factory in the registry, else one that writes to the app's home.
  static std::shared_ptr<ProductAnalytics> create(ProductAnalyticsConfiguration configuration);

  virtual const ProductAnalyticsConfiguration& configuration() const = 0;
  virtual void setUserId(const std::optional<QString>& userId) = 0;
  virtual std::optional<QString> userId() const = 0;
  // Sets the given user properties.
  virtual void identify(const QJsonObject& userProperties) = 0;
  virtual void track(const QString& eventName, const QJsonObject& properties) = 0;
  // Sends what is queued.
  virtual void flush() = 0;
  // Forgets the user: no user id from now on.
  virtual void reset() = 0;
};
