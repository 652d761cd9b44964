#include "common/infrastructure/http/http_exchange.h"

#include <QCoro/QCoroSignal>
#include <QMetaEnum>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTcpSocket>

#include "common/infrastructure/http/transport_exception.h"

using namespace std::chrono_literals;

namespace {

void deleteExchangeObjectLater(QObject* object) {
  if (object) object->deleteLater();
}

// Qt reads no more than this from the connection before the parser had it: a reply beyond its
// bound is given up within this much of it, however fast it comes.
constexpr qint64 kExchangeReadBuffer = 256 * 1024;

bool isSafeHeaderText(const QByteArray& text) {
  return !text.contains('\r') && !text.contains('\n');
}

}  // namespace

HttpExchange::HttpExchange(HttpRequest request, Limits limits,
                           QList<QSslCertificate> caCertificates)
    : m_request(std::move(request)),
      m_limits(limits),
      m_caCertificates(std::move(caCertificates)),
      m_socket(nullptr, &deleteExchangeObjectLater),
      m_parser(limits.body) {
  m_idleTimer.setSingleShot(true);
  m_deadlineTimer.setSingleShot(true);
  connect(&m_idleTimer, &QTimer::timeout, this, [this] { fail(QStringLiteral("timed out")); });
  connect(&m_deadlineTimer, &QTimer::timeout, this, [this] { fail(QStringLiteral("timed out")); });
}

HttpExchange::~HttpExchange() = default;

QCoro::Task<HttpResponse> HttpExchange::run(HttpRequest request, Limits limits,
                                             QList<QSslCertificate> caCertificates) {
  // Deleted later, never from inside one of its own or its socket's signals: the task may end
  // while one of them is being delivered.
  const std::unique_ptr<HttpExchange, void (*)(QObject*)> exchange(
      new HttpExchange(std::move(request), limits, std::move(caCertificates)),
      &deleteExchangeObjectLater);
  exchange->start();
  if (!exchange->m_ended) co_await qCoro(exchange.get(), &HttpExchange::ended);
  if (!exchange->m_failure.isEmpty()) {
    throw TransportException(exchange->m_failure, exchange->m_request.url);
  }
  co_return exchange->m_parser.response();
}

void HttpExchange::start() {
  const QUrl& url = m_request.url;
  const bool tls = url.scheme() == QLatin1String("https");
  if (!url.isValid() || url.host().isEmpty() || (!tls && url.scheme() != QLatin1String("http"))) {
    fail(QStringLiteral("unusable address"));
    return;
  }
  for (const auto& [name, value] : m_request.headers) {
    if (!isSafeHeaderText(name) || !isSafeHeaderText(value)) {
      fail(QStringLiteral("line break in a header field"));
      return;
    }
  }
  if (m_limits.idle > 0ms) m_idleTimer.start(m_limits.idle);
  if (!m_limits.deadline.isForever()) {
    m_deadlineTimer.start(std::chrono::milliseconds(std::max<qint64>(0, m_limits.deadline.remainingTime())));
  }

  QSslSocket* tlsSocket = nullptr;
  if (tls) {
    tlsSocket = new QSslSocket;
    m_socket.reset(tlsSocket);
    if (!m_caCertificates.isEmpty()) {
      QSslConfiguration configuration = tlsSocket->sslConfiguration();
      configuration.addCaCertificates(m_caCertificates);
      tlsSocket->setSslConfiguration(configuration);
    }
    connect(tlsSocket, &QSslSocket::encrypted, this, &HttpExchange::sendRequest);
  } else {
    m_socket.reset(new QTcpSocket);
    connect(m_socket.get(), &QTcpSocket::connected, this, &HttpExchange::sendRequest);
  }
  m_socket->setReadBufferSize(kExchangeReadBuffer);
  // Connected before the connection is started: a failure known at once (no route, a host
  // name already looked up) is signalled from inside connectToHost.
  connect(m_socket.get(), &QTcpSocket::readyRead, this, &HttpExchange::receive);
  connect(m_socket.get(), &QTcpSocket::disconnected, this, &HttpExchange::connectionClosed);
  connect(m_socket.get(), &QTcpSocket::errorOccurred, this, &HttpExchange::socketFailed);
  connect(m_socket.get(), &QTcpSocket::bytesWritten, this, [this] {
    if (m_idleTimer.isActive()) m_idleTimer.start();
  });
  const auto port = quint16(url.port(tls ? 443 : 80));
  if (tlsSocket) {
    tlsSocket->connectToHostEncrypted(url.host(), port);
  } else {
    m_socket->connectToHost(url.host(), port);
  }
}

void HttpExchange::sendRequest() {
  if (m_idleTimer.isActive()) m_idleTimer.start();
  m_socket->write(encodedRequest());
}

void HttpExchange::receive() {
  if (m_ended) return;
  if (m_idleTimer.isActive()) m_idleTimer.start();
  switch (m_parser.feed(m_socket->readAll())) {
    case HttpResponseParser::State::complete:
      end();
      return;
    case HttpResponseParser::State::malformed:
      fail(QStringLiteral("malformed answer"));
      return;
    case HttpResponseParser::State::reading:
      return;
  }
}

void HttpExchange::connectionClosed() {
  if (m_ended) return;
  m_parser.feed(m_socket->readAll());
  if (m_parser.closed() == HttpResponseParser::State::complete) {
    end();
  } else {
    fail(m_parser.started() ? QStringLiteral("connection closed during the answer")
                            : QStringLiteral("connection closed without an answer"));
  }
}

void HttpExchange::socketFailed() {
  const QAbstractSocket::SocketError error = m_socket->error();
  // The end of a body that runs to the end of the connection.
  if (error == QAbstractSocket::RemoteHostClosedError) {
    connectionClosed();
    return;
  }
  // Only the error's name: Qt's own texts may repeat the address, secrets included.
  fail(QString::fromLatin1(QMetaEnum::fromType<QAbstractSocket::SocketError>().valueToKey(error)));
}

void HttpExchange::fail(const QString& reason) {
  if (m_ended) return;
  m_failure = reason;
  end();
}

void HttpExchange::end() {
  if (m_ended) return;
  m_ended = true;
  m_idleTimer.stop();
  m_deadlineTimer.stop();
  if (m_socket) {
    m_socket->disconnect(this);
    m_socket->abort();
  }
  emit ended();
}

QByteArray HttpExchange::encodedRequest() const {
  const QUrl& url = m_request.url;
  QByteArray target = url.path(QUrl::FullyEncoded).toLatin1();
  if (target.isEmpty()) target = "/";
  if (url.hasQuery()) target += '?' + url.query(QUrl::FullyEncoded).toLatin1();
  QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
  if (host.contains(':')) host = '[' + host + ']';
  const int defaultPort = url.scheme() == QLatin1String("https") ? 443 : 80;
  if (url.port(defaultPort) != defaultPort) host += ':' + QByteArray::number(url.port());

  // Some front ends refuse a request without a user agent (as Qt's own layer, which sent this
  // one). The answer is read as it comes: no content coding, which this layer could not undo.
  QByteArray head = m_request.method + ' ' + target + " HTTP/1.1\r\nHost: " + host +
                    "\r\nConnection: close\r\nUser-Agent: Mozilla/5.0\r\n"
                    "Accept-Encoding: identity\r\n";
  // A request that may carry a body says how long it is, also when it is empty: strict front
  // ends refuse a bodiless POST without a length (411).
  if (!m_request.body.isEmpty() || m_request.method != "GET") {
    head += "Content-Length: " + QByteArray::number(m_request.body.size()) + "\r\n";
  }
  for (const auto& [name, value] : m_request.headers) head += name + ": " + value + "\r\n";
  return head + "\r\n" + m_request.body;
}

#include "moc_http_exchange.cpp"
