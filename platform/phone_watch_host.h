#pragma once

#include <QJsonObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class PhoneWatchSession;
class PreferenceStore;

// The phone host's part of the watch exchange: it answers the watch's "updateRequest" with the
// quit data the app publishes, notes the day the watch app was last opened, and hands new quit
// data to the watch (the application context, for a watch that connects later, and a message
// when the watch is reachable).
class PhoneWatchHost {
 public:
  // Where the phone notes the watch app's last open day ("yyyy-MM-dd").
  static constexpr const char* kOpenDateKey = "lastAppleWatchAppOpenDate";

  // `publishedQuitter` gives the quit data JSON as the app publishes it, none without data.
  PhoneWatchHost(std::shared_ptr<PhoneWatchSession> session,
                 std::function<std::optional<QString>()> publishedQuitter,
                 std::shared_ptr<PreferenceStore> preferences);

  // Answers the session's messages from now on.
  void install();

  // The reply to a watch message: {"quitterJsonString": …} for an update request with quit data,
  // {} otherwise.
  QJsonObject answer(const QJsonObject& message);
  // New quit data (empty: none any more).
  void pushQuitter(const QString& quitterJson);

 private:
  std::shared_ptr<PhoneWatchSession> m_session;
  std::function<std::optional<QString>()> m_publishedQuitter;
  std::shared_ptr<PreferenceStore> m_preferences;
};
