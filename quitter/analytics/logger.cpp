#include "quitter/analytics/logger.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtDebug>

#include "platform/preference_store.h"
#include "platform/service_registry.h"
#include "quitter/analytics/analytics_log.h"

namespace {

struct LoggerBuffer {
  QStringList lines;
  bool loaded = false;
};

LoggerBuffer& loadedLoggerBuffer() {
  LoggerBuffer& buffer = *ServiceRegistry::instance().getOrRegister<LoggerBuffer>();
  if (buffer.loaded) return buffer;
  // A failed load counts as loaded: the lines in memory stay as they are.
  buffer.loaded = true;
  const auto stored = getIt<PreferenceStore>()->getString(Logger::kPreferenceKey);
  if (!stored) return buffer;
  const QJsonDocument document = QJsonDocument::fromJson(stored->toUtf8());
  if (!document.isArray()) {
    qCWarning(lcAnalytics) << "Logger: Error loading logs from SharedPreferences: not a JSON array";
    return buffer;
  }
  QStringList storedLines;
  for (const QJsonValue& line : document.array()) storedLines << line.toString();
  buffer.lines = storedLines + buffer.lines;
  return buffer;
}

}  // namespace

QStringList Logger::getLogs() const { return loadedLoggerBuffer().lines; }

QCoro::Task<> Logger::clearLogs() const {
  loadedLoggerBuffer().lines.clear();
  if (!co_await getIt<PreferenceStore>()->setString(kPreferenceKey, "[]")) {
    qCWarning(lcAnalytics) << "Logger: Error saving logs to SharedPreferences";
  }
}
