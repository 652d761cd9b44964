#pragma once

#include <QList>
#include <QStringList>
#include <exception>
#include <memory>

#include "platform/local_notification_centre.h"
#include "platform/time_provider.h"

// Scriptable notification centre: keeps the pending list in memory, records every call in order
// and can be told to fail the next call of a kind. `tap` plays a tap on a notification.
class FakeLocalNotificationCentre : public LocalNotificationCentre {
 public:
  struct ShownNotification {
    int id = 0;
    QString title;
    QString body;
    NotificationDetails details;
    std::optional<QString> payload;
    bool operator==(const ShownNotification&) const = default;
  };

  NotificationAppLaunchDetails launchDetails;
  // When set, every call is stamped with its time in `callTimes`, and zonedSchedule refuses a date
  // that is not in the future as the real centre does.
  std::shared_ptr<TimeProvider> clock;
  bool initializeAnswer = true;
  // Thrown by the next call of each kind when set.
  std::exception_ptr initializeFailure;
  std::exception_ptr showFailure;
  std::exception_ptr scheduleFailure;
  std::exception_ptr pendingFailure;
  std::exception_ptr cancelFailure;
  std::exception_ptr cancelAllFailure;

  // Every call in order: "initialize", "show 3", "zonedSchedule 3", "pending", "cancel 3",
  // "cancelAll", "launchDetails".
  QStringList calls;
  QList<QDateTime> callTimes;
  int initializeCount = 0;
  QList<ShownNotification> shown;
  // In the order scheduled; scheduling an id again replaces it, as the latest (as the real one).
  QList<PendingNotificationRequest> pending;
  QList<int> cancelled;
  int cancelAllCount = 0;

  QCoro::Task<bool> initialize(TapCallback onTap) override;
  QCoro::Task<NotificationAppLaunchDetails> getNotificationAppLaunchDetails() override;
  QCoro::Task<> show(int id, QString title, QString body, NotificationDetails details,
                     std::optional<QString> payload) override;
  QCoro::Task<> zonedSchedule(int id, QString title, QString body, QDateTime scheduledDate,
                              NotificationDetails details, std::optional<QString> payload) override;
  QCoro::Task<QList<PendingNotificationRequest>> pendingNotificationRequests() override;
  QCoro::Task<> cancel(int id) override;
  QCoro::Task<> cancelAll() override;

  // Calls the tap callback of `initialize` as a tap on notification `id` would; false when
  // `initialize` has not been called.
  bool tap(std::optional<QString> payload, int id = 0);

 private:
  void record(const QString& call);

  TapCallback m_onTap;
};
