#pragma once

#include <QList>
#include <QStringList>
#include <memory>

#include "platform/crash_reporter.h"

// Records crash reports instead of writing them; `install` registers one as the registry's
// `CrashReporter`.
class FakeCrashReporter : public CrashReporter {
 public:
  struct Record {
    QString error;
    QString stack;
    bool fatal;
    QString reason;
  };

  static std::shared_ptr<FakeCrashReporter> install();

  void recordError(const QString& error, const QString& stack, bool fatal,
                   const QString& reason) override;
  void setCustomKey(const QString& key, const QJsonValue& value) override;
  void setUserIdentifier(const QString& identifier) override;
  void log(const QString& message) override;

  QList<Record> records;
  QJsonObject keys;
  std::optional<QString> userIdentifier;
  QStringList logLines;
};
