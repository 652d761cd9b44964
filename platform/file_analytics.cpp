#include "platform/file_analytics.h"

#include "platform/app_paths.h"
#include "platform/json_lines_file.h"
#include "platform/service_registry.h"

Analytics& Analytics::instance() {
  return *ServiceRegistry::instance().getOrRegister<Analytics>(
      [] { return std::make_shared<FileAnalytics>(); });
}

QString FileAnalytics::path() { return AppPaths::home() + "/analytics_events.jsonl"; }

void FileAnalytics::logEvent(const QString& name, const QJsonObject& parameters) {
  JsonLinesFile::append(path(), {{"event", name}, {"parameters", parameters}});
}

void FileAnalytics::logScreenView(const QString& screenClass, const QString& screenName) {
  JsonLinesFile::append(
      path(),
      {{"event", "screen_view"},
       {"parameters", QJsonObject{{"screen_class", screenClass}, {"screen_name", screenName}}}});
}
