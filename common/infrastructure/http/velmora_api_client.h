#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>
#include <chrono>
#include <exception>
#include <functional>

#include "common/infrastructure/http/request_parameters.h"

class QImage;
class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

enum class HttpMethod { get, post };

// The app's one way to the back end. Adds the common parameters and the session's bearer
// token, refreshes the session once when the back end answers 401, checks status and result
// code, and turns every failure into OfflineException, HttpStatusException or an ApiException.
// Holds no state of its own: every instance shares the process-wide refresh lock and the session
// registered as SessionProvider.
class VelmoraApiClient {
 public:
  struct Settings {
    // For example "https://host/velmora-server"; request paths go below it.
    QString baseAddress;
    // A connection on which nothing moves for this long is given up (OfflineException).
    std::chrono::milliseconds transferTimeout;
    // Upper bound of the whole personal-data download.
    std::chrono::milliseconds downloadTimeout;
    // Absent: the application's shared manager.
    QNetworkAccessManager* network = nullptr;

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
  struct Response {
    int status = 0;
    QByteArray body;
  };

  QCoro::Task<QString> doRequest(QString path, RequestParameters& parameters, HttpMethod method,
                                 bool addCredentials);
  // The same for a map that only the call holds.
  QCoro::Task<QString> doOwnedRequest(QString path, RequestParameters parameters, HttpMethod method,
                                      bool addCredentials);
  // Starts the transfer; on 401 (when asked) refreshes the session once and starts it again.
  // Transfer failures are logged and become OfflineException; a status is left to the caller.
  QCoro::Task<Response> send(std::function<QNetworkReply*()> start, bool addCredentials,
                             bool refreshIfNeeded, std::chrono::milliseconds deadline = {});
  // Waits for the reply, aborting it at the deadline when one is given. A transfer that failed
  // raises TransportException.
  QCoro::Task<Response> finish(QNetworkReply* reply, std::chrono::milliseconds deadline = {});
  QCoro::Task<> exchangeTokens(QString tokenSeen);
  QCoro::Task<> addCommonParams(RequestParameters& parameters) const;
  Headers authHeaders(bool addCredentials) const;
  QNetworkRequest makeRequest(const QUrl& address, const Headers& headers) const;
  QUrl address(const QString& path) const;
  QNetworkAccessManager& network() const;
  // The body of a reply that passed the status and result-code checks.
  static QString checkedBody(const Response& response);
  static void logError(const std::exception& error);

  Settings m_settings;
};
