#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

// A D-Bus session bus of a test's own: a dbus-daemon that activates nothing, so parallel tests
// never meet on one bus and no desktop service answers. Connections opened here close with it.
class PrivateSessionBus {
 public:
  PrivateSessionBus();
  ~PrivateSessionBus();
  PrivateSessionBus(const PrivateSessionBus&) = delete;
  PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

  // Empty when the daemon could not be started.
  QString address() const { return m_address; }
  // A new connection to the bus with a name of its own (each is a separate peer).
  QDBusConnection connect(const QString& name);

 private:
  QTemporaryDir m_dir;
  QProcess m_daemon;
  QString m_address;
  QStringList m_connections;
};
