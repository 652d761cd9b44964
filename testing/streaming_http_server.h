#pragma once

#include <QByteArray>
#include <QString>
#include <QTcpServer>
#include <chrono>

// A loopback HTTP server whose answers take their time: after the head it writes `piece` again
// and again, either as fast as the client takes it (a huge or endless body) or one piece per
// interval (a body that drips). For the bounds a client keeps on size and time.
class StreamingHttpServer : public QTcpServer {
 public:
  StreamingHttpServer();

  // "http://127.0.0.1:<port>/<path>".
  QString address(const QString& path) const;

  // Status line and header fields, the empty line included.
  QByteArray head = "HTTP/1.1 200 OK\r\n\r\n";
  QByteArray piece = QByteArray(64 * 1024, 'x');
  // Zero: as fast as the client reads.
  std::chrono::milliseconds interval{0};
  // Pieces written before the server closes the connection; negative: it never does.
  qint64 pieces = -1;

  // Answers with a chunked body of `fill` bytes that never ends.
  void sendEndlessChunks(char fill);

  int requests() const { return m_requests; }
  int openConnections() const { return m_open; }
  qint64 bytesSent() const { return m_bytesSent; }

 private:
  void accept();
  void serve(QTcpSocket* socket);

  int m_requests = 0;
  int m_open = 0;
  qint64 m_bytesSent = 0;
};
