#pragma once

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

// The channel a notification is posted on (Android groups and lets the user mute by channel);
// the desktop only carries it along.
struct NotificationChannel {
  QString id;
  QString name;
  QString description;
  bool operator==(const NotificationChannel&) const = default;
};

// How a notification looks beyond its title and body.
struct NotificationDetails {
  std::optional<NotificationChannel> channel;
  // A second line under the title.
  std::optional<QString> subtitle;
  // A picture file shown with the notification; absent or unreadable shows none.
  std::optional<QString> imagePath;
  bool operator==(const NotificationDetails&) const = default;
};

// A notification waiting for its time.
struct PendingNotificationRequest {
  int id = 0;
  QString title;
  QString body;
  std::optional<QString> payload;
  // The wall-clock time in its zone at which it is shown.
  QDateTime scheduledDate;
  NotificationDetails details;
  bool operator==(const PendingNotificationRequest&) const = default;
};

// A tap on a notification of the app.
struct NotificationResponse {
  int id = 0;
  std::optional<QString> payload;
  bool operator==(const NotificationResponse&) const = default;
};

// Whether this run of the app was started by a tap on one of its notifications.
struct NotificationAppLaunchDetails {
  bool didNotificationLaunchApp = false;
  std::optional<QString> payload;
  bool operator==(const NotificationAppLaunchDetails&) const = default;
};

// The system's local notifications: shown now, or scheduled for a wall-clock time in a time zone
// and shown then, even after a restart of the app. A notification id is the app's own; showing
// or scheduling an id again replaces the earlier notification of that id.
class LocalNotificationCentre {
 public:
  using TapCallback = std::function<void(const NotificationResponse&)>;

  virtual ~LocalNotificationCentre() = default;

  // Starts delivering, with `onTap` called for every tap on a notification of the app while it
  // runs. Answers whether the centre is ready.
  virtual QCoro::Task<bool> initialize(TapCallback onTap) = 0;
  virtual QCoro::Task<NotificationAppLaunchDetails> getNotificationAppLaunchDetails() = 0;

  virtual QCoro::Task<> show(int id, QString title, QString body, NotificationDetails details,
                             std::optional<QString> payload) = 0;
  // Shows the notification when the wall clock of `scheduledDate`'s time zone reaches its date and
  // time (so 9:00 stays 9:00 across a daylight-saving change). Throws std::invalid_argument when
  // the date is not in the future or its zone is unknown; a date past year 9999 is left out.
  virtual QCoro::Task<> zonedSchedule(int id, QString title, QString body, QDateTime scheduledDate,
                                      NotificationDetails details,
                                      std::optional<QString> payload) = 0;
  virtual QCoro::Task<QList<PendingNotificationRequest>> pendingNotificationRequests() = 0;
  // Forgets the pending notification of `id` and takes a shown one away.
  virtual QCoro::Task<> cancel(int id) = 0;
  virtual QCoro::Task<> cancelAll() = 0;
};
