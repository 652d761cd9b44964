#include "testing/streaming_http_server.h"

#include <QTcpSocket>
#include <QTimer>
#include <memory>

namespace {
// Pieces kept waiting in a connection's write buffer while the client reads as fast as it can.
constexpr qint64 kStreamingPiecesQueued = 4;
}  // namespace

StreamingHttpServer::StreamingHttpServer() {
  listen(QHostAddress::LocalHost, 0);
  connect(this, &QTcpServer::newConnection, this, &StreamingHttpServer::accept);
}

QString StreamingHttpServer::address(const QString& path) const {
  return QStringLiteral("http://127.0.0.1:%1/%2").arg(serverPort()).arg(path);
}

void StreamingHttpServer::sendEndlessChunks(char fill) {
  constexpr int kChunk = 64 * 1024;
  head = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
  piece = QByteArray::number(kChunk, 16) + "\r\n" + QByteArray(kChunk, fill) + "\r\n";
  interval = std::chrono::milliseconds(0);
  pieces = -1;
}

void StreamingHttpServer::accept() {
  while (QTcpSocket* socket = nextPendingConnection()) {
    ++m_open;
    auto request = std::make_shared<QByteArray>();
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
      --m_open;
      socket->deleteLater();
    });
    connect(socket, &QTcpSocket::readyRead, this, [this, socket, request] {
      if (request->contains("\r\n\r\n")) return;
      *request += socket->readAll();
      if (!request->contains("\r\n\r\n")) return;
      ++m_requests;
      serve(socket);
    });
  }
}

void StreamingHttpServer::serve(QTcpSocket* socket) {
  socket->write(head);
  auto written = std::make_shared<qint64>(0);
  // Writes one piece; false once the answer is over.
  auto writePiece = [this, socket, written]() {
    if (pieces >= 0 && *written >= pieces) {
      socket->disconnectFromHost();
      return false;
    }
    ++*written;
    m_bytesSent += socket->write(piece);
    return true;
  };
  if (interval.count() > 0) {
    auto* timer = new QTimer(socket);
    connect(timer, &QTimer::timeout, socket, [timer, writePiece] {
      if (!writePiece()) timer->stop();
    });
    timer->start(interval);
    return;
  }
  auto topUp = [socket, writePiece, size = piece.size()] {
    while (socket->bytesToWrite() < kStreamingPiecesQueued * size) {
      if (!writePiece()) return;
    }
  };
  connect(socket, &QTcpSocket::bytesWritten, socket, topUp);
  topUp();
}
