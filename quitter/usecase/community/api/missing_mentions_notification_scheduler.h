#pragma once

#include <QCoro/QCoroTask>

// The reminder about unseen mentions. Registered with the community's mentions.
class MissingMentionsNotificationScheduler {
 public:
  virtual ~MissingMentionsNotificationScheduler() = default;
  // Cancels the pending reminder and schedules one: normally only when remote configuration
  // enables it and the last is not too recent; `immediate` skips both and fires a second later.
  virtual QCoro::Task<> scheduleNotification(bool immediate) = 0;
};
