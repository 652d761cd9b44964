#include "testing/private_session_bus.h"

#include <QFile>
#include <QUuid>

namespace {
constexpr const char* kPrivateBusConfig = R"(<!DOCTYPE busconfig PUBLIC
 "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=%1</listen>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";
constexpr int kDaemonStartMs = 10000;
}  // namespace

PrivateSessionBus::PrivateSessionBus() {
  const QString config = m_dir.filePath("bus.conf");
  QFile file(config);
  if (!file.open(QIODevice::WriteOnly)) return;
  file.write(QString::fromLatin1(kPrivateBusConfig).arg(m_dir.path()).toUtf8());
  file.close();
  m_daemon.start("dbus-daemon", {"--nofork", "--print-address=1", "--config-file=" + config});
  // The daemon prints its address once it listens.
  while (m_daemon.waitForReadyRead(kDaemonStartMs)) {
    if (m_daemon.canReadLine()) {
      m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
      break;
    }
  }
}

PrivateSessionBus::~PrivateSessionBus() {
  for (const QString& name : std::as_const(m_connections)) QDBusConnection::disconnectFromBus(name);
  m_daemon.terminate();
  m_daemon.waitForFinished();
}

QDBusConnection PrivateSessionBus::connect(const QString& name) {
  const QString unique = name + "-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
  m_connections.append(unique);
  return QDBusConnection::connectToBus(m_address, unique);
}
