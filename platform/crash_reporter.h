#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <exception>
#include <functional>

// Crash reporting stand-in: each record is one JSON line in the app's home
// ("crash_reports.jsonl") carrying the custom keys and the user identifier set so far, and the
// log lines go to "crash_log.jsonl", so a developer (and a test) can read what went wrong.
// Callers pass short English reasons; never a token, a password or a request body.
// Tests register a recording subclass in the registry (testing/fake_crash_reporter.h).
class CrashReporter {
 public:
  virtual ~CrashReporter() = default;

  // The registry's reporter, registered on first use.
  static CrashReporter& instance();

  // One record: the error's text, its stack text (may be empty), whether it ended the app and
  // the reason the caller gives (may be empty).
  virtual void recordError(const QString& error, const QString& stack, bool fatal,
                           const QString& reason = {});
  void recordNonFatal(const QString& reason, const QString& details = {});
  virtual void setCustomKey(const QString& key, const QJsonValue& value);
  // "" when nobody is signed in.
  virtual void setUserIdentifier(const QString& identifier);
  virtual void log(const QString& message);

  // An error nobody caught: fatal unless the installed test calls it a network failure.
  void recordUncaught(const std::exception& error, const QString& context);
  void setNetworkFailureTest(std::function<bool(const std::exception&)> isNetworkFailure);

  QString path() const;
  QString logPath() const;

 private:
  QJsonObject m_keys;
  QString m_userIdentifier;
  std::function<bool(const std::exception&)> m_isNetworkFailure;
};
