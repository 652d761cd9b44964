#include "testing/fake_product_analytics.h"

#include <stdexcept>

#include "platform/service_registry.h"

std::shared_ptr<FakeProductAnalytics> FakeProductAnalytics::registerFactory() {
  auto fake = std::make_shared<FakeProductAnalytics>();
  ServiceRegistry::instance().registerSingleton<Factory>(std::make_shared<Factory>(
      [weak = std::weak_ptr<FakeProductAnalytics>(fake)](
          ProductAnalyticsConfiguration configuration) -> std::shared_ptr<ProductAnalytics> {
        const auto client = weak.lock();
        if (!client) throw std::runtime_error("the fake product analytics is gone");
        client->m_configuration = std::move(configuration);
        ++client->created;
        return client;
      }));
  return fake;
}

void FakeProductAnalytics::failIfTold() const {
  if (fail) throw std::runtime_error("product analytics failed");
}

void FakeProductAnalytics::setUserId(const std::optional<QString>& userId) {
  failIfTold();
  m_userId = userId;
  userIdsSet.append(userId);
}

void FakeProductAnalytics::identify(const QJsonObject& userProperties) {
  failIfTold();
  identifies.append(userProperties);
}

void FakeProductAnalytics::track(const QString& eventName, const QJsonObject& properties) {
  failIfTold();
  tracks.append({eventName, properties});
}

void FakeProductAnalytics::flush() {
  failIfTold();
  ++flushes;
}

void FakeProductAnalytics::reset() {
  ++resets;
  m_userId.reset();
}

QStringList FakeProductAnalytics::trackedNames() const {
  QStringList names;
  for (const Track& track : tracks) names << track.name;
  return names;
}
