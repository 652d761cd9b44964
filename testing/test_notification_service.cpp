#include "testing/test_notification_service.h"

bool TestNotificationService::start(QDBusConnection connection) {
  return connection.registerObject("/org/freedesktop/Notifications", this,
                                   QDBusConnection::ExportAllSlots |
                                       QDBusConnection::ExportAllSignals) &&
         connection.registerService("org.freedesktop.Notifications");
}

void TestNotificationService::click(quint32 id, const QString& actionKey) {
  emit ActionInvoked(id, actionKey);
}

quint32 TestNotificationService::Notify(const QString& appName, quint32 replacesId,
                                        const QString&, const QString& summary,
                                        const QString& body, const QStringList& actions,
                                        const QVariantMap& hints, int) {
  const quint32 id = replacesId != 0 ? replacesId : m_nextId++;
  notifications.append({id, replacesId, appName, summary, body, actions, hints});
  emit called();
  return id;
}

void TestNotificationService::CloseNotification(quint32 id) {
  closedIds.append(id);
  emit NotificationClosed(id, 3);
  emit called();
}

QStringList TestNotificationService::GetCapabilities() { return capabilities; }

QString TestNotificationService::GetServerInformation(QString& vendor, QString& version,
                                                      QString& specVersion) {
  vendor = "Velmora tests";
  version = "1";
  specVersion = "1.2";
  return "test-notifications";
}

#include "moc_test_notification_service.cpp"
