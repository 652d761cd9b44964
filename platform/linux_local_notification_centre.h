#pragma once

#include <QDBusConnection>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <chrono>
#include <memory>

#include "platform/local_notification_centre.h"
#include "platform/scheduler.h"

class DesktopNotifications;
class InAppNotificationBanner;
class PendingNotificationStore;
class TimeProvider;

// The notification centre of the desktop build. Scheduled notifications wait in SQLite in the
// app's home and are shown while the app runs, when their time comes, through the desktop's
// notification service; where the session bus has none, as a banner inside the app's window.
// A click on either is a tap. The desktop cannot start the app from a notification once it has
// quit: a launch by a tap is the app started with --notification-payload PAYLOAD.
class LinuxLocalNotificationCentre : public QObject, public LocalNotificationCentre {
  Q_OBJECT
 public:
  // The command-line option that says the app was started by a tap on a notification.
  static constexpr const char* kPayloadOption = "notification-payload";
  // A notification found more than this late (the app was closed or the machine asleep when it
  // fell due) is dropped: what it announced has passed. One found less late is shown at once.
  static constexpr std::chrono::hours kLateness{1};
  // How long a banner stays.
  static constexpr std::chrono::seconds kBannerDuration{6};

  struct Setup {
    // Default: "local_notifications.sqlite" in the app's home.
    QString databasePath;
    // Default: the session bus, reached when a notification is first shown.
    std::optional<QDBusConnection> bus;
    NotificationAppLaunchDetails launchDetails;
    // Defaults: the registry's clock and scheduler.
    std::shared_ptr<TimeProvider> clock;
    std::shared_ptr<Scheduler> scheduler;
  };

  explicit LinuxLocalNotificationCentre(Setup setup);
  ~LinuxLocalNotificationCentre() override;

  // The launch details that `arguments` (the app's command line) give.
  static NotificationAppLaunchDetails launchDetailsFromArguments(const QStringList& arguments);

  // The window that shows banners; by default the active window, else the first one shown.
  void setBannerHost(QWidget* host) { m_bannerHost = host; }

  QCoro::Task<bool> initialize(TapCallback onTap) override;
  QCoro::Task<NotificationAppLaunchDetails> getNotificationAppLaunchDetails() override;
  QCoro::Task<> show(int id, QString title, QString body, NotificationDetails details,
                     std::optional<QString> payload) override;
  QCoro::Task<> zonedSchedule(int id, QString title, QString body, QDateTime scheduledDate,
                              NotificationDetails details, std::optional<QString> payload) override;
  QCoro::Task<QList<PendingNotificationRequest>> pendingNotificationRequests() override;
  QCoro::Task<> cancel(int id) override;
  QCoro::Task<> cancelAll() override;

 private:
  // A notification on show: the desktop service's id, none while it is the banner.
  struct Shown {
    std::optional<quint32> desktopId;
    std::optional<QString> payload;
  };

  QCoro::Task<> deliver(int id, QString title, QString body, NotificationDetails details,
                        std::optional<QString> payload);
  void showBanner(int id, const QString& title, const QString& body,
                  std::optional<QString> payload);
  QWidget* bannerHost() const;
  void closeBanner();
  // Shows what is due, drops what is too late, and waits for the next one.
  void deliverDue();
  void arm();
  void wakeIn(std::chrono::milliseconds delay);
  // Opened on first use, out of the app's start-up.
  PendingNotificationStore& store();
  void take(int id);
  void tapped(int id);
  void onDesktopActivated(quint32 desktopId);
  void onDesktopClosed(quint32 desktopId);

  QString m_databasePath;
  std::unique_ptr<PendingNotificationStore> m_store;
  std::shared_ptr<TimeProvider> m_clock;
  std::shared_ptr<Scheduler> m_scheduler;
  NotificationAppLaunchDetails m_launchDetails;
  DesktopNotifications* m_desktop;
  TapCallback m_onTap;
  bool m_initialized = false;
  std::optional<Scheduler::Id> m_dueTimer;
  QHash<int, Shown> m_shown;
  // Counts cancellations, so that a delivery under way knows it was cancelled meanwhile.
  quint64 m_cancels = 0;
  quint64 m_lastCancelAll = 0;
  QHash<int, quint64> m_lastCancel;
  QPointer<QWidget> m_bannerHost;
  QPointer<InAppNotificationBanner> m_banner;
  int m_bannerId = 0;
  std::optional<Scheduler::Id> m_bannerTimer;
};
