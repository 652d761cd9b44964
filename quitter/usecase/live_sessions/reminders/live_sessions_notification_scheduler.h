#pragma once

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QWidget>
#include <chrono>
#include <memory>
#include <optional>

#include "quitter/usecase/live_sessions/api/live_session.h"
#include "quitter/usecase/live_sessions/reminders/live_session_notification_time.h"

class LiveSessionsRepository;
class LocalNotificationCentre;
class RegisteredLiveSessionsRepository;
class TimeProvider;
class TimeZoneProvider;

// The three reminders of a registered session (the day, the hour and the minute before its
// start) in the notification centre. Takes its texts from `context` and stops once it is gone.
class LiveSessionsNotificationScheduler {
 public:
  static constexpr const char* kPayloadType = "liveSession";

  // The services come from the registry.
  explicit LiveSessionsNotificationScheduler(QWidget* context);

  // The reminders of every registered session that the loaded list still holds.
  QCoro::Task<> scheduleNotifications();
  // `overriddenDelay` puts each reminder that long from now instead (the developer tools).
  QCoro::Task<> scheduleNotification(LiveSession session,
                                     std::optional<std::chrono::milliseconds> overriddenDelay = {});
  QCoro::Task<> cancelNotifications(LiveSession session);

  // The reminder's notification id: the same in every run of the app, so that a later run
  // cancels what an earlier one scheduled.
  static int key(const QString& sessionId, LiveSessionNotificationTime time);

 private:
  QPointer<QWidget> m_context;
  std::shared_ptr<LiveSessionsRepository> m_sessions;
  std::shared_ptr<RegisteredLiveSessionsRepository> m_registrations;
  std::shared_ptr<LocalNotificationCentre> m_centre;
  std::shared_ptr<TimeProvider> m_clock;
  std::shared_ptr<TimeZoneProvider> m_zones;
};
