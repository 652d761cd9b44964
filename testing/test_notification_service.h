#pragma once

#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

// A desktop notification service for tests: exported as org.freedesktop.Notifications on its own
// bus connection, it records every notification and plays clicks (ActionInvoked).
class TestNotificationService : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
 public:
  struct Notification {
    quint32 id = 0;
    quint32 replacesId = 0;
    QString appName;
    QString summary;
    QString body;
    QStringList actions;
    QVariantMap hints;
  };

  // Registers the service on `connection`; false when the bus refused it.
  bool start(QDBusConnection connection);

  QList<Notification> notifications;
  QList<quint32> closedIds;
  QStringList capabilities{"actions", "body", "body-markup"};

  // Plays a click on the notification `id`.
  void click(quint32 id, const QString& actionKey = "default");

 public slots:
  quint32 Notify(const QString& appName, quint32 replacesId, const QString& appIcon,
                 const QString& summary, const QString& body, const QStringList& actions,
                 const QVariantMap& hints, int expireTimeout);
  void CloseNotification(quint32 id);
  QStringList GetCapabilities();
  QString GetServerInformation(QString& vendor, QString& version, QString& specVersion);

 signals:
  void ActionInvoked(quint32 id, const QString& actionKey);
  void NotificationClosed(quint32 id, quint32 reason);
  // Test-side: a Notify or CloseNotification call arrived.
  void called();

 private:
  quint32 m_nextId = 1;
};
