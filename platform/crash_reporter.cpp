#include "platform/crash_reporter.h"

#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtDebug>

#include "platform/app_paths.h"
#include "platform/platform_log.h"

CrashReporter& CrashReporter::instance() {
  static CrashReporter reporter;
  return reporter;
}

QString CrashReporter::path() const { return AppPaths::home() + "/crash_reports.jsonl"; }

void CrashReporter::recordNonFatal(const QString& reason, const QString& details) {
  qCWarning(lcPlatform).noquote() << "Non-fatal:" << reason << details;
  QFile file(path());
  if (!file.open(QIODevice::Append | QIODevice::WriteOnly)) return;
  const QJsonObject record{{"time", QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)},
                           {"fatal", false},
                           {"reason", reason},
                           {"details", details}};
  file.write(QJsonDocument(record).toJson(QJsonDocument::Compact) + "\n");
}
