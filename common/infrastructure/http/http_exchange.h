#pragma once

#include <QCoro/QCoroTask>
#include <QDeadlineTimer>
#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QTimer>
#include <chrono>
#include <memory>

#include "common/infrastructure/http/http_request.h"
#include "common/infrastructure/http/http_response.h"
#include "common/infrastructure/http/http_response_parser.h"

class QTcpSocket;

// One HTTP/1.1 request on a connection of its own ("Connection: close"), closed once the answer
// is read. A request is written once and never again: when the connection fails, breaks or
// stalls before the whole answer arrived, the exchange fails and it is up to the caller whether
// anything is sent again. (Qt's own HTTP layer re-sends a request by itself when a connection
// closes before any answer, which a form post or a token refresh must never be.)
class HttpExchange : public QObject {
  Q_OBJECT
 public:
  struct Limits {
    // Given up when nothing moves on the connection for this long; zero: no such limit.
    std::chrono::milliseconds idle{0};
    // Given up when the answer is not complete by then; never: no such limit.
    QDeadlineTimer deadline = QDeadlineTimer(QDeadlineTimer::Forever);
    // Given up when the body of the answer grows beyond this many bytes.
    qint64 body = 64 * 1024 * 1024;
  };

  ~HttpExchange() override;

  // The answer, whatever its status. Raises TransportException when the exchange fails.
  // `caCertificates` are trusted besides the system's authorities (a private back end's).
  static QCoro::Task<HttpResponse> run(HttpRequest request, Limits limits,
                                       QList<QSslCertificate> caCertificates = {});

 signals:
  void ended();

 private:
  HttpExchange(HttpRequest request, Limits limits, QList<QSslCertificate> caCertificates);

  void start();
  void sendRequest();
  void receive();
  void connectionClosed();
  void socketFailed();
  void fail(const QString& reason);
  // Closes the connection and tells the waiting task; the task may delete this object.
  void end();
  QByteArray encodedRequest() const;

  HttpRequest m_request;
  Limits m_limits;
  QList<QSslCertificate> m_caCertificates;
  std::unique_ptr<QTcpSocket, void (*)(QObject*)> m_socket;
  HttpResponseParser m_parser;
  QTimer m_idleTimer;
  QTimer m_deadlineTimer;
  QString m_failure;
  bool m_ended = false;
};
