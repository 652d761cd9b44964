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
    // Bounds of a reply body held in memory: a reply that outgrows them is given up
    // (OfflineException) instead of exhausting the memory.
    qint64 replyLimit = 64 * 1024 * 1024;
    qint64 downloadLimit = 512 * 1024 * 1024;
    // Trusted besides the system's certificate authorities; none for the product's back end.
    QList<QSslCertificate> caCertificates = {};

    // $VELMORA_API_BASE, else the product's placeholder host; the standard time-outs.
    static Settings fromEnvironment();
  };

  VelmoraApiClient();
  explicit VelmoraApiClient(Settings settings);

  // The reply body as text. The common parameters are added to the caller's map, which must
  // outlive the call.
  QCoro::Task<QString> doGet(QString path, RequestParameters& parameters,
                             bool addCredentials = true);
  QCoro::Task<QString> doGet(QString path, RequestParameters&& parameters = {},
                             bool addCredentials = true);
  QCoro::Task<QString> doPost(QString path, RequestParameters& parameters,
                              bool addCredentials = true);
  QCoro::Task<QString> doPost(QString path, RequestParameters&& parameters = {},
                              bool addCredentials = true);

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

  QCoro::Task<QString> doRequest(QString path, RequestParameters& parameters, HttpMethod method,
                                 bool addCredentials);
  // The same for a map that only the call holds.
  QCoro::Task<QString> doOwnedRequest(QString path, RequestParameters parameters, HttpMethod method,
                                      bool addCredentials);
  // Sends the built request; on 401 (when asked) refreshes the session once and sends a newly
  // built one. Transfer failures are logged and become OfflineException; a status is left to
  // the caller.
  QCoro::Task<HttpResponse> send(std::function<HttpRequest()> build, bool addCredentials,
                                 bool refreshIfNeeded, bool download = false);
  // One request and the redirects within its origin. A transfer that failed raises
  // TransportException.
  QCoro::Task<HttpResponse> transfer(HttpRequest request, bool download = false) const;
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
