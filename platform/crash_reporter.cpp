#include "platform/crash_reporter.h"

#include <QtDebug>

#include "platform/app_paths.h"
#include "platform/json_lines_file.h"
#include "platform/platform_log.h"
#include "platform/service_registry.h"

CrashReporter& CrashReporter::instance() {
  return *ServiceRegistry::instance().getOrRegister<CrashReporter>();
}

QString CrashReporter::path() const { return AppPaths::home() + "/crash_reports.jsonl"; }

QString CrashReporter::logPath() const { return AppPaths::home() + "/crash_log.jsonl"; }

void CrashReporter::recordError(const QString& error, const QString& stack, bool fatal,
                                const QString& reason) {
  qCWarning(lcPlatform).noquote() << (fatal ? "Fatal:" : "Non-fatal:") << reason << error;
  QJsonObject record{{"fatal", fatal},
                     {"reason", reason},
                     {"error", error},
                     {"keys", m_keys},
                     {"user_id", m_userIdentifier}};
  if (!stack.isEmpty()) record.insert("stack", stack);
  JsonLinesFile::append(path(), record);
}

void CrashReporter::recordNonFatal(const QString& reason, const QString& details) {
  recordError(details, {}, false, reason);
}

void CrashReporter::setCustomKey(const QString& key, const QJsonValue& value) {
  m_keys.insert(key, value);
}

void CrashReporter::setUserIdentifier(const QString& identifier) { m_userIdentifier = identifier; }

void CrashReporter::log(const QString& message) {
  JsonLinesFile::append(logPath(), QJsonObject{{"message", message}});
}

void CrashReporter::recordUncaught(const std::exception& error, const QString& context) {
  const bool networkFailure = m_isNetworkFailure && m_isNetworkFailure(error);
  recordError(QString::fromUtf8(error.what()), {}, !networkFailure, context);
}

void CrashReporter::setNetworkFailureTest(
    std::function<bool(const std::exception&)> isNetworkFailure) {
  m_isNetworkFailure = std::move(isNetworkFailure);
}
