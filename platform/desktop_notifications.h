#pragma once

#include <QCoro/QCoroTask>
#include <QDBusConnection>
#include <QDBusContext>
#include <QHash>
#include <QObject>
#include <optional>

// The desktop's notification service (org.freedesktop.Notifications) on a D-Bus connection.
// Every notification carries the default action, so a click on it comes back as `activated`;
// only the service that showed a notification can activate it.
class DesktopNotifications : public QObject, protected QDBusContext {
  Q_OBJECT
 public:
  static constexpr const char* kService = "org.freedesktop.Notifications";
  static constexpr const char* kPath = "/org/freedesktop/Notifications";
  static constexpr const char* kInterface = "org.freedesktop.Notifications";

  // Without `bus`, the session bus, reached on first use.
  explicit DesktopNotifications(std::optional<QDBusConnection> bus, QObject* parent = nullptr);

  // The service's id of the notification shown; none when no service showed it (no bus, no
  // service, an error). `replacesId` (0 for none) is a notification of ours it takes the place of.
  QCoro::Task<std::optional<quint32>> notify(quint32 replacesId, QString title, QString body,
                                             std::optional<QString> imagePath);
  // Takes a notification of ours away.
  void close(quint32 id);

 signals:
  void activated(quint32 id);
  // The service took a notification of ours away (expired, dismissed).
  void closed(quint32 id);

 private slots:
  void onActionInvoked(uint id, const QString& actionKey);
  void onNotificationClosed(uint id, uint reason);

 private:
  // Whether the service reads the body as markup, asked once.
  QCoro::Task<bool> bodyIsMarkup();
  // The connection, listening for the service's signals.
  QDBusConnection& bus();

  std::optional<QDBusConnection> m_bus;
  bool m_listening = false;
  std::optional<bool> m_bodyMarkup;
  // Our notifications shown: the service's id → the unique bus name of the service that showed it.
  QHash<quint32, QString> m_shownBy;
};
