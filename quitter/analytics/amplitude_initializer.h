#pragma once

#include <QString>
#include <memory>

class ProductAnalytics;

// Makes the product-analytics client on first use and keeps it for the process (in the
// registry, so a registry reset forgets it).
class AmplitudeInitializer {
 public:
  static AmplitudeInitializer& instance();

  // The project key of the build settings.
  AmplitudeInitializer();
  explicit AmplitudeInitializer(QString apiKey);

  // The client, made now when there is none yet: with the project key, debug logging and
  // every other option at its default. A new client gets the user properties at once.
  std::shared_ptr<ProductAnalytics> init();
  // The client once made, else none.
  std::shared_ptr<ProductAnalytics> client() const { return m_client; }
  const QString& apiKey() const { return m_apiKey; }

 private:
  QString m_apiKey;
  std::shared_ptr<ProductAnalytics> m_client;
};
