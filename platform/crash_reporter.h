#pragma once

#include <QString>

// Crash reporting stand-in: each record is one JSON line in the app's home
// ("crash_reports.jsonl"), so a developer (and a test) can read what went wrong.
// Callers pass short English reasons; never a token, a password or a request body.
class CrashReporter {
 public:
  static CrashReporter& instance();

  void recordNonFatal(const QString& reason, const QString& details = {});
  QString path() const;
};
