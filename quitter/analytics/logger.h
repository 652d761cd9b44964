#pragma once

#include <QCoro/QCoroTask>
#include <QStringList>

// The in-app log buffer of the developer tools: lines kept for the process and saved under the
// preference "logger_logs" (a JSON array of texts), read from there at most once per process.
// Every instance shares one buffer (kept in the registry). This build is a release build: it
// records no new lines, so the buffer holds what is stored.
class Logger {
 public:
  static constexpr const char* kPreferenceKey = "logger_logs";

  QStringList getLogs() const;
  // Empties the buffer; completes once "[]" is stored.
  QCoro::Task<> clearLogs() const;
};
