#include "testing/closing_http_server.h"

#include <QSslSocket>
#include <QTcpSocket>

#include "testing/test_certificate.h"

ClosingHttpServer::ClosingHttpServer(const QHostAddress& address, quint16 port) {
  listen(address, port);
  connect(this, &QTcpServer::newConnection, this, &ClosingHttpServer::accept);
}

void ClosingHttpServer::serveTls(const TestCertificate& certificate) {
  m_certificate = certificate.certificate;
  m_key = certificate.key;
}

QString ClosingHttpServer::baseAddress(const QString& host) const {
  return QStringLiteral("%1://%2:%3/velmora-server")
      .arg(m_certificate.isNull() ? "http" : "https", host)
      .arg(serverPort());
}

void ClosingHttpServer::incomingConnection(qintptr descriptor) {
  if (m_certificate.isNull()) {
    QTcpServer::incomingConnection(descriptor);
    return;
  }
  auto* socket = new QSslSocket(this);
  socket->setSocketDescriptor(descriptor);
  socket->setLocalCertificate(m_certificate);
  socket->setPrivateKey(m_key);
  addPendingConnection(socket);
  socket->startServerEncryption();
}

int ClosingHttpServer::countOf(const QByteArray& methodAndPath) const {
  int count = 0;
  for (const Received& request : m_received) {
    if (request.requestLine().startsWith(methodAndPath)) ++count;
  }
  return count;
}

QByteArray ClosingHttpServer::keepAliveAnswer(int status, const QByteArray& body) {
  return "HTTP/1.1 " + QByteArray::number(status) + " X\r\nConnection: keep-alive\r\n"
         "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

void ClosingHttpServer::accept() {
  while (QTcpSocket* socket = nextPendingConnection()) {
    const int connection = ++m_connections;
    auto buffer = std::make_shared<QByteArray>();
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QTcpSocket::readyRead, this, [this, socket, connection, buffer] {
      *buffer += socket->readAll();
      while (true) {
        const qsizetype headEnd = buffer->indexOf("\r\n\r\n");
        if (headEnd < 0) return;
        qsizetype length = 0;
        for (const QByteArray& line : buffer->left(headEnd).split('\n')) {
          if (line.toLower().startsWith("content-length:")) length = line.mid(15).trimmed().toLongLong();
        }
        const qsizetype total = headEnd + 4 + length;
        if (buffer->size() < total) return;
        const Received request{buffer->left(total), connection};
        buffer->remove(0, total);
        m_received << request;
        const std::optional<QByteArray> reply = answer ? answer(request) : std::nullopt;
        if (!reply) {
          socket->abort();
          return;
        }
        socket->write(*reply);
        if (closeAfterAnswer) {
          socket->disconnectFromHost();
          return;
        }
      }
    });
  }
}
