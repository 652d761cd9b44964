/*
 * Turns a connection into a signal without reading a byte from it; once listen succeeds, the
 * server's newConnection drives takeConnections.
 */
#include "widget_extension/host/widget_reload_listener.h"

#include <QLocalSocket>

#include "platform/user_only_socket.h"
#include "platform/widget_reload_channel.h"

WidgetReloadListener::WidgetReloadListener(QObject* parent) : QObject(parent) {
  connect(&m_server, &QLocalServer::newConnection, this, &WidgetReloadListener::takeConnections);
}

bool WidgetReloadListener::listen(const QString& groupFolder, QString* error) {
  return UserOnlySocket::listen(m_server, WidgetReloadChannel::socketPath(groupFolder), error);
}

void WidgetReloadListener::takeConnections() {
  // One newConnection may stand for several waiting sockets, so the loop drains the queue until it
  // yields null.
  while (QLocalSocket* socket = m_server.nextPendingConnection()) {
    // Asked before abort, which closes the connection the check depends on.
    const bool thisUser = UserOnlySocket::peerIsThisUser(*socket);
    socket->abort();
    socket->deleteLater();
    if (thisUser) emit reloadRequested();
  }
}

#include "moc_widget_reload_listener.cpp"
