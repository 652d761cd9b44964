/*
 * Tells a widget host to reload by connecting to its socket and hanging up, sending no data; the
 * socket deletes itself on disconnect or error, so the caller's thread needs a running event loop.
 */
#include "platform/widget_reload_channel.h"

#include <QLocalSocket>

QString WidgetReloadChannel::socketPath(const QString& groupFolder) {
  return groupFolder + "/widget-host.sock";
}

void WidgetReloadChannel::requestReload(const QString& groupFolder) {
  auto* socket = new QLocalSocket;
  QObject::connect(socket, &QLocalSocket::connected, socket,
                   [socket] { socket->disconnectFromServer(); });
  QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
  QObject::connect(socket, &QLocalSocket::errorOccurred, socket, &QObject::deleteLater);
  // Comes after the connects, as the outcome may be signalled from within this call.
  socket->connectToServer(socketPath(groupFolder));
}
