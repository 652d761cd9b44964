#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QTcpServer>
#include <functional>
#include <optional>

struct TestCertificate;

// A bare HTTP server on loopback for what a real server may do to a connection: it reads each
// whole request (header fields and a "Content-Length" body), records its raw bytes, and then
// either writes the answer that `answer` gives, keeping the connection open for the next
// request, or closes the connection without answering. Speaks TLS once given a certificate.
class ClosingHttpServer : public QTcpServer {
 public:
  struct Received {
    QByteArray raw;
    int connection;  // 1 for the first connection, and so on
    QByteArray requestLine() const { return raw.left(raw.indexOf("\r\n")); }
  };

  explicit ClosingHttpServer(const QHostAddress& address = QHostAddress::LocalHost,
                             quint16 port = 0);

  // Connections from now on are TLS, the server showing this certificate.
  void serveTls(const TestCertificate& certificate);

  // "http://127.0.0.1:<port>/velmora-server", https once serving TLS.
  QString baseAddress(const QString& host = QStringLiteral("127.0.0.1")) const;
  // The raw answer for a request, or none to close without answering. Unset: always close.
  std::function<std::optional<QByteArray>(const Received&)> answer;
  // Closes the connection once an answer is written (for a body that runs to the end).
  bool closeAfterAnswer = false;

  const QList<Received>& received() const { return m_received; }
  // Requests whose request line starts with `methodAndPath`, e.g. "POST /velmora-server/x".
  int countOf(const QByteArray& methodAndPath) const;

  // An answer with that status and body that keeps the connection open.
  static QByteArray keepAliveAnswer(int status, const QByteArray& body);

 private:
  void incomingConnection(qintptr descriptor) override;
  void accept();

  QSslCertificate m_certificate;
  QSslKey m_key;

  QList<Received> m_received;
  int m_connections = 0;
};
