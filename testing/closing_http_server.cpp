#include "testing/closing_http_server.h"

#include <QTcpSocket>

ClosingHttpServer::ClosingHttpServer() {
  listen(QHostAddress::LocalHost, 0);
  connect(this, &QTcpServer::newConnection, this, &ClosingHttpServer::accept);
}

QString ClosingHttpServer::baseAddress() const {
  return QStringLiteral("http://127.0.0.1:%1/velmora-server").arg(serverPort());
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
      }
    });
  }
}
