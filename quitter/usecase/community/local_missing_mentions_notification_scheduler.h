#pragma once

#include <memory>

#include "quitter/usecase/community/api/missing_mentions_notification_scheduler.h"

class IsolateLocalizations;
class LocalNotificationCentre;
class PreferenceStore;
class TimeProvider;
class UnseenMentionsDatabase;

// The reminder of unseen mentions as one local notification: every call takes the pending one
// away; only the developer tools' immediate request schedules one, a second later, counting the
// unseen mentions ("99+" above 99) in the app's language.
class LocalMissingMentionsNotificationScheduler : public MissingMentionsNotificationScheduler {
 public:
  static constexpr const char* kNotificationIdKey = "missingMentionsNotificationId";
  static constexpr const char* kLastTimeFiredKey = "missing_mentions_notification_last_time_fired";
  static constexpr const char* kPayloadType = "missingMentions";

  struct Services {
    std::shared_ptr<LocalNotificationCentre> centre;
    std::shared_ptr<UnseenMentionsDatabase> unseenMentions;
    std::shared_ptr<PreferenceStore> preferences;
    std::shared_ptr<TimeProvider> clock;
    std::shared_ptr<IsolateLocalizations> localizations;
  };

  explicit LocalMissingMentionsNotificationScheduler(Services services);

  QCoro::Task<> scheduleNotification(bool immediate) override;

 private:
  Services m_services;
};
