#include "platform/second_start_channel.h"

#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>

#include "platform/platform_log.h"
#include "platform/user_only_socket.h"

SecondStartChannel::SecondStartChannel(QString home, QObject* parent)
    : QObject(parent), m_home(std::move(home)), m_server(std::make_unique<QLocalServer>()) {
  m_server->setMaxPendingConnections(kMaxConnections);
  connect(m_server.get(), &QLocalServer::newConnection, this, &SecondStartChannel::accept);
}

SecondStartChannel::~SecondStartChannel() { m_server->close(); }

QString SecondStartChannel::socketPath(const QString& home) {
  return home + "/instance/front.sock";
}

bool SecondStartChannel::listen() {
  QString error;
  if (!UserOnlySocket::listen(*m_server, socketPath(m_home), &error)) {
    qCWarning(lcPlatform).noquote() << "A second start cannot reach this app:" << error;
    return false;
  }
  return true;
}

void SecondStartChannel::accept() {
  while (QLocalSocket* socket = m_server->nextPendingConnection()) {
    socket->setParent(this);
    if (m_received.size() >= kMaxConnections || !UserOnlySocket::peerIsThisUser(*socket)) {
      qCWarning(lcPlatform) << "A connection to the second-start socket was refused";
      socket->abort();
      socket->deleteLater();
      continue;
    }
    m_received.insert(socket, {});
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] { read(socket); });
    connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
      m_received.remove(socket);
      socket->deleteLater();
    });
    read(socket);
  }
}

void SecondStartChannel::read(QLocalSocket* socket) {
  const auto received = m_received.find(socket);
  if (received == m_received.end()) return;
  const QByteArray request(kRequest);
  *received += socket->read(request.size() - received->size());
  if (!request.startsWith(*received)) {
    socket->abort();
    return;
  }
  if (*received != request) return;
  emit comeForwardRequested();
  socket->write(kAnswer);
  socket->disconnectFromServer();
}

bool SecondStartChannel::askToComeForward(const QString& home, std::chrono::milliseconds timeout) {
  QElapsedTimer clock;
  clock.start();
  const auto left = [&] { return std::max<int>(0, static_cast<int>(timeout.count() - clock.elapsed())); };
  QLocalSocket socket;
  socket.connectToServer(socketPath(home));
  if (!socket.waitForConnected(left()) || !UserOnlySocket::peerIsThisUser(socket)) return false;
  socket.write(kRequest);
  if (!socket.waitForBytesWritten(left())) return false;
  const QByteArray answer(kAnswer);
  QByteArray received;
  while (received.size() < answer.size()) {
    if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(left())) return false;
    received += socket.read(answer.size() - received.size());
  }
  return received == answer;
}

#include "moc_second_start_channel.cpp"
