#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QList>
#include <QPair>
#include <QSslCertificate>
#include <QString>
#include <QUrl>
#include <chrono>
#include <exception>
#include <functional>
#include <optional>

#include "common/infrastructure/http/http_request.h"
#include "common/infrastructure/http/http_response.h"
#include "common/infrastructure/http/request_parameters.h"

class QImage;

enum class HttpMethod { get, post };

// The app's one way to the back end. Adds the common parameters and the session's bearer
// token, refreshes the session once when the back end answers 401, checks status and result
// code, and turns every failure into OfflineException, HttpStatusException or an ApiException.
// Holds no state of its own: every instance shares the process-wide refresh lock and the session
// registered as SessionProvider. Every request goes out at most once on a connection of its own;
// a connection failure is never answered by sending the request again.
class VelmoraApiClient {
 public:
  struct Settings {
    // For example "https://host/velmora-server"; request paths go below it.
    QString baseAddress;
    // A request on whose connection nothing moves for this long is given up (OfflineException).
    std::chrono::milliseconds transferTimeout;
    // Upper bound of the whole personal-data download, which has no other time-out: the
    // export may take long before its first byte.
    std::chrono::milliseconds downloadTimeout;
    // Upper bound of every other request with its redirects, however its bytes trickle in.
    std::chrono::milliseconds requestTimeout = std::chrono::seconds(30);
    // Bounds of a reply body held in memory: a reply that outgrows them is given up
    // (OfflineException) as soon as it does, instead of exhausting the memory. The reply limit
    // serves the requests that state none of their own.
    qint64 replyLimit = 1024 * 1024;
    qint64 downloadLimit = 512 * 1024 * 1024;
    // Trusted besides the system's certificate authorities; none for the product's back end.
    QList<QSslCertificate> caCertificates = {};

    // $VELMORA_API_BASE, else the product's placeholder host; the standard time-outs.
    static Settings fromEnvironment();
  };

  VelmoraApiClient();
  explicit VelmoraApiClient(Settings settings);

  // The reply body as text. The common parameters are added to the caller's map, which must
  // outlive the call. `replyLimit`: the most bytes this kind of reply may sensibly hold, the
  // settings' reply limit when none is given.
  QCoro::Task<QString> doGet(QString path, RequestParameters& parameters,
                             bool addCredentials = true,
                             std::optional<qint64> replyLimit = std::nullopt);
  QCoro::Task<QString> doGet(QString path, RequestParameters&& parameters = {},
                             bool addCredentials = true,
                             std::optional<qint64> replyLimit = std::nullopt);
  QCoro::Task<QString> doPost(QString path, RequestParameters& parameters,
                              bool addCredentials = true,
                              std::optional<qint64> replyLimit = std::nullopt);
  QCoro::Task<QString> doPost(QString path, RequestParameters&& parameters = {},
                              bool addCredentials = true,
                              std::optional<qint64> replyLimit = std::nullopt);

  // The personal-data export, as bytes.
  QCoro::Task<QByteArray> doGetBytes(RequestParameters parameters = {},
                                     bool refreshIfNeeded = true);
  // Sends the picture as it is (the caller scales it) as a JPEG file part.
  QCoro::Task<QString> uploadAvatar(QImage picture);
  // Exchanges the refresh token for a new pair, once for all callers waiting together.
  QCoro::Task<> refreshTokens();

  // The address with the parameters merged into its own query (a given key replaces its value).
  static QUrl buildUri(const QString& url, const RequestParameters& parameters = {});

  const Settings& settings() const { return m_settings; }

 private:
  using Headers = QList<QPair<QByteArray, QByteArray>>;

  // How long a transfer may take and how big its reply may grow.
  struct TransferBounds {
    // A deadline for the whole transfer and no idle time-out (the export), else both.
    bool download = false;
    qint64 replyLimit;
  };

  QCoro::Task<QString> doRequest(QString path, RequestParameters& parameters, HttpMethod method,
                                 bool addCredentials, std::optional<qint64> replyLimit);
  // The same for a map that only the call holds.
  QCoro::Task<QString> doOwnedRequest(QString path, RequestParameters parameters, HttpMethod method,
                                      bool addCredentials, std::optional<qint64> replyLimit);
  // Sends the built request; on 401 (when asked) refreshes the session once and sends a newly
  // built one. Transfer failures are logged and become OfflineException; a status is left to
  // the caller.
  QCoro::Task<HttpResponse> send(std::function<HttpRequest()> build, bool addCredentials,
                                 bool refreshIfNeeded, TransferBounds bounds);
  // One request and the redirects within its origin, within its bounds. A transfer that failed
  // raises TransportException.
  QCoro::Task<HttpResponse> transfer(HttpRequest request, TransferBounds bounds) const;
  TransferBounds requestBounds(std::optional<qint64> replyLimit = std::nullopt) const;
  // A refresh for a request that was refused: skipped when the session's access token is no
  // longer the one seen, and shared with the exchange under way when there is one.
  QCoro::Task<> refreshSession(QString tokenSeen);
  QCoro::Task<> exchangeTokens(QString tokenSeen);
  QCoro::Task<> addCommonParams(RequestParameters& parameters) const;
  Headers authHeaders(bool addCredentials) const;
  QUrl address(const QString& path) const;
  // The body of a reply that passed the status and result-code checks.
  static QString checkedBody(const HttpResponse& response);
  static void logError(const std::exception& error);

  Settings m_settings;
};
