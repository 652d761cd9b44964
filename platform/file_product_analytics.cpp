#include "platform/file_product_analytics.h"

#include <QJsonValue>
#include <stdexcept>

#include "platform/app_paths.h"
#include "platform/json_lines_file.h"
#include "platform/service_registry.h"

std::shared_ptr<ProductAnalytics> ProductAnalytics::create(
    ProductAnalyticsConfiguration configuration) {
  auto& registry = ServiceRegistry::instance();
  if (registry.isRegistered<Factory>()) return (*registry.get<Factory>())(std::move(configuration));
  return std::make_shared<FileProductAnalytics>(std::move(configuration));
}

FileProductAnalytics::FileProductAnalytics(ProductAnalyticsConfiguration configuration)
    : m_configuration(std::move(configuration)) {}

QString FileProductAnalytics::path() { return AppPaths::home() + "/product_analytics.jsonl"; }

void FileProductAnalytics::append(QJsonObject record) {
  record.insert("user_id", m_userId ? QJsonValue(*m_userId) : QJsonValue());
  record.insert("server_zone", m_configuration.serverZone);
  if (!JsonLinesFile::append(path(), record)) {
    throw std::runtime_error("product analytics: the event file cannot be written");
  }
}

void FileProductAnalytics::setUserId(const std::optional<QString>& userId) { m_userId = userId; }

void FileProductAnalytics::identify(const QJsonObject& userProperties) {
  append({{"type", "identify"}, {"set", userProperties}});
}

void FileProductAnalytics::track(const QString& eventName, const QJsonObject& properties) {
  append({{"type", "track"}, {"event", eventName}, {"properties", properties}});
}

void FileProductAnalytics::reset() { m_userId.reset(); }
