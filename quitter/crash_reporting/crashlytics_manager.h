#pragma once

#include <QJsonValue>
#include <QString>

// Crash reporting as the app uses it: custom keys, the user identifier, log lines and error
// records. Stateless; nothing here throws into its caller.
class CrashlyticsManager {
 public:
  void setKey(const QString& key, const QJsonValue& value) const;
  // "language_code": the app locale's language code.
  void setLanguageCodeKey() const;
  // The signed-in account's user id, "" when nobody is signed in.
  void updateUserIdentifier() const;
  // Printed as a debug line and added to the crash-report log.
  void log(const QString& message) const;
  // A failure: its text, the reason the caller gives, whether it ended the app, its stack.
  void recordError(const QString& error, const QString& reason, bool fatal = false,
                   const QString& stack = {}) const;
};
