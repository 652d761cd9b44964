/*
 * Creates the analytics client once and keeps it. AmplitudeManager fetches it here, and a new
 * client calls back into that manager for its user properties.
 */
#include "quitter/analytics/amplitude_initializer.h"

#include "platform/product_analytics.h"
#include "platform/service_registry.h"
#include "quitter/analytics/amplitude_manager.h"
#include "quitter/analytics/analytics_settings.h"

AmplitudeInitializer& AmplitudeInitializer::instance() {
  return *ServiceRegistry::instance().getOrRegister<AmplitudeInitializer>();
}

AmplitudeInitializer::AmplitudeInitializer()
    : AmplitudeInitializer(QString::fromLatin1(AnalyticsSettings::kAmplitudeApiKey)) {}

AmplitudeInitializer::AmplitudeInitializer(QString apiKey) : m_apiKey(std::move(apiKey)) {}

std::shared_ptr<ProductAnalytics> AmplitudeInitializer::init() {
  if (m_client) return m_client;
  ProductAnalyticsConfiguration configuration;
  configuration.apiKey = m_apiKey;
  configuration.debugLogLevel = true;
  // Stored before the next line, because updateUserProperties() calls init() on the registered
  // instance again: with m_client set, that call returns at once instead of making another client.
  m_client = ProductAnalytics::create(std::move(configuration));
  AmplitudeManager().updateUserProperties();
  return m_client;
}
