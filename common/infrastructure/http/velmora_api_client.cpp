#include "common/infrastructure/http/velmora_api_client.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCoro/QCoroNetworkReply>
#include <QDebug>
#include <QHttpMultiPart>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>

#include "common/common_log.h"
#include "common/infrastructure/http/api_common_fields.h"
#include "common/infrastructure/http/api_exceptions.h"
#include "common/infrastructure/http/api_response_checker.h"
#include "common/infrastructure/http/http_status_checker.h"
#include "common/infrastructure/http/http_status_exception.h"
#include "common/infrastructure/http/offline_exception.h"
#include "common/infrastructure/http/request_log_redactor.h"
#include "common/infrastructure/http/session_provider.h"
#include "common/infrastructure/http/transport_exception.h"
#include "platform/async_mutex.h"
#include "platform/service_registry.h"

using namespace std::chrono_literals;

namespace {

constexpr const char* kDefaultBaseAddress = "https://api.velmora.example/velmora-server";

// Serialises token refreshes of every client in the process.
AsyncMutex& refreshLock() {
  static AsyncMutex lock;
  return lock;
}

// One manager for the UI thread; it lives as long as the application.
QNetworkAccessManager& sharedNetwork() {
  static QPointer<QNetworkAccessManager> manager;
  if (!manager) manager = new QNetworkAccessManager(QCoreApplication::instance());
  return *manager;
}

struct LaterDeleter {
  void operator()(QObject* object) const { object->deleteLater(); }
};

// Failures of the transfer itself, as opposed to a status the server sent. A redirect to another
// origin is not followed and counts as the redirect status.
bool isTransportFailure(QNetworkReply::NetworkError error) {
  return (error > QNetworkReply::NoError && error < QNetworkReply::ProxyConnectionRefusedError &&
          error != QNetworkReply::InsecureRedirectError) ||
         error == QNetworkReply::ProtocolFailure;
}

QString transportReason(QNetworkReply::NetworkError error) {
  // Only the error's name: Qt's own error texts repeat the whole address, secrets included.
  if (error == QNetworkReply::OperationCanceledError) return QStringLiteral("timed out");
  return QString::fromLatin1(QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error));
}

}  // namespace

VelmoraApiClient::Settings VelmoraApiClient::Settings::fromEnvironment() {
  QString base = qEnvironmentVariable("VELMORA_API_BASE");
  if (base.isEmpty()) base = QString::fromLatin1(kDefaultBaseAddress);
  while (base.endsWith('/')) base.chop(1);
  return Settings{base, 30s, 180s, nullptr};
}

VelmoraApiClient::VelmoraApiClient() : VelmoraApiClient(Settings::fromEnvironment()) {}

VelmoraApiClient::VelmoraApiClient(Settings settings) : m_settings(std::move(settings)) {}

QCoro::Task<QString> VelmoraApiClient::doGet(QString path, RequestParameters& parameters,
                                             bool addCredentials) {
  return doRequest(std::move(path), parameters, HttpMethod::get, addCredentials);
}

QCoro::Task<QString> VelmoraApiClient::doGet(QString path, RequestParameters&& parameters,
                                             bool addCredentials) {
  return doOwnedRequest(std::move(path), std::move(parameters), HttpMethod::get, addCredentials);
}

QCoro::Task<QString> VelmoraApiClient::doPost(QString path, RequestParameters& parameters,
                                              bool addCredentials) {
  return doRequest(std::move(path), parameters, HttpMethod::post, addCredentials);
}

QCoro::Task<QString> VelmoraApiClient::doPost(QString path, RequestParameters&& parameters,
                                              bool addCredentials) {
  return doOwnedRequest(std::move(path), std::move(parameters), HttpMethod::post, addCredentials);
}

QCoro::Task<QString> VelmoraApiClient::doOwnedRequest(QString path, RequestParameters parameters,
                                                      HttpMethod method, bool addCredentials) {
  co_return co_await doRequest(std::move(path), parameters, method, addCredentials);
}

QCoro::Task<QString> VelmoraApiClient::doRequest(QString path, RequestParameters& parameters,
                                                 HttpMethod method, bool addCredentials) {
  co_await addCommonParams(parameters);
  const QString url = address(path).toString();
  const Response response = co_await send(
      [&]() -> QNetworkReply* {
        if (method == HttpMethod::get) {
          return network().get(makeRequest(buildUri(url, parameters), authHeaders(addCredentials)));
        }
        Headers headers{{"Content-Type", "application/x-www-form-urlencoded"}};
        headers += authHeaders(addCredentials);
        return network().post(makeRequest(buildUri(url), headers), parameters.toEncoded());
      },
      addCredentials, true);
  co_return checkedBody(response);
}

QCoro::Task<QByteArray> VelmoraApiClient::doGetBytes(RequestParameters parameters,
                                                     bool refreshIfNeeded) {
  co_await addCommonParams(parameters);
  const QString url = address("users/exportPersonalData").toString();
  const Response response = co_await send(
      [&] { return network().get(makeRequest(buildUri(url, parameters), authHeaders(true))); },
      true, refreshIfNeeded, m_settings.downloadTimeout);
  HttpStatusChecker().check(response.status);
  co_return response.body;
}

QCoro::Task<QString> VelmoraApiClient::uploadAvatar(QImage picture) {
  // Goes through the shared routine, so an expired session is refreshed before the upload.
  co_await doGet("ping");
  RequestParameters parameters;
  co_await addCommonParams(parameters);
  Response response;
  try {
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "JPEG", 100)) throw std::runtime_error("cannot encode the picture");
    QHttpPart file;
    file.setHeader(QNetworkRequest::ContentDispositionHeader,
                   QStringLiteral("form-data; name=\"file\"; filename=\"avatar.jpg\""));
    file.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("image/jpeg"));
    file.setBody(jpeg);
    auto* form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    form->append(file);
    QNetworkReply* reply = network().post(
        makeRequest(buildUri(address("users/uploadImage").toString(), parameters),
                    authHeaders(true)),
        form);
    form->setParent(reply);
    response = co_await finish(reply);
  } catch (const std::exception&) {
    throw OfflineException();
  }
  co_return checkedBody(response);
}

QCoro::Task<> VelmoraApiClient::refreshTokens() {
  const auto tokenSeen = getIt<SessionProvider>()->accessToken();
  if (!tokenSeen) co_return;
  const auto guard = co_await refreshLock().scoped();
  co_await exchangeTokens(*tokenSeen);
}

QCoro::Task<> VelmoraApiClient::exchangeTokens(QString tokenSeen) {
  const auto session = getIt<SessionProvider>();
  const auto current = session->accessToken();
  // Signed out meanwhile, or another caller refreshed while this one waited.
  if (!current || *current != tokenSeen) co_return;
  const auto refreshToken = session->refreshToken();
  if (!refreshToken) throw std::runtime_error("the session has no refresh token");
  const QNetworkRequest request =
      makeRequest(address("session/refresh"), {{"X-Refresh-Token", refreshToken->toUtf8()}});
  const Response response = co_await finish(network().sendCustomRequest(request, "POST"));
  if (response.status == 200) {
    const QJsonObject tokens = QJsonDocument::fromJson(response.body).object();
    const auto newAccess = tokens.value("accessToken");
    const auto newRefresh = tokens.value("refreshToken");
    // The reply holds secrets: never quote it in the failure.
    if (!newAccess.isString() || !newRefresh.isString()) {
      throw std::runtime_error("the refresh reply does not hold both tokens");
    }
    co_await session->saveTokensPair(newAccess.toString(), newRefresh.toString());
  } else if (response.status == 401) {
    co_await session->removeCredentials();
  }
}

QUrl VelmoraApiClient::buildUri(const QString& url, const RequestParameters& parameters) {
  QUrl uri(url);
  RequestParameters merged = RequestParameters::fromEncoded(uri.query(QUrl::FullyEncoded).toUtf8());
  for (const auto& [key, value] : parameters.entries()) merged.set(key, value);
  if (!merged.isEmpty()) uri.setQuery(QString::fromLatin1(merged.toEncoded()), QUrl::StrictMode);
  return uri;
}

QCoro::Task<VelmoraApiClient::Response> VelmoraApiClient::send(
    std::function<QNetworkReply*()> start, bool addCredentials, bool refreshIfNeeded,
    std::chrono::milliseconds deadline) {
  try {
    Response response = co_await finish(start(), deadline);
    if (refreshIfNeeded && response.status == 401) {
      co_await refreshTokens();
      if (addCredentials && !getIt<SessionProvider>()->accessToken()) {
        throw HttpStatusException(401);
      }
      response = co_await finish(start(), deadline);
    }
    co_return response;
  } catch (const HttpStatusException&) {
    throw;
  } catch (const std::exception& e) {
    logError(e);
    throw OfflineException();
  }
}

QCoro::Task<VelmoraApiClient::Response> VelmoraApiClient::finish(
    QNetworkReply* reply, std::chrono::milliseconds deadline) {
  const std::unique_ptr<QNetworkReply, LaterDeleter> owned(reply);
  QTimer timer;
  if (deadline > 0ms) {
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, reply, &QNetworkReply::abort);
    timer.start(deadline);
  }
  co_await reply;
  const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  if (!status.isValid() || isTransportFailure(reply->error())) {
    throw TransportException(transportReason(reply->error()), reply->request().url());
  }
  co_return Response{status.toInt(), reply->readAll()};
}

QCoro::Task<> VelmoraApiClient::addCommonParams(RequestParameters& parameters) const {
  ApiCommonFields apiCommonFields;
  const QString buildNumber = co_await apiCommonFields.version();
  parameters.set("os", "i");
  parameters.set("app", buildNumber);
  parameters.set("t", "f");
}

VelmoraApiClient::Headers VelmoraApiClient::authHeaders(bool addCredentials) const {
  if (!addCredentials) return {};
  const auto token = getIt<SessionProvider>()->accessToken();
  if (!token) return {};
  return {{"Authorization", "Bearer " + token->toUtf8()}};
}

QNetworkRequest VelmoraApiClient::makeRequest(const QUrl& address, const Headers& headers) const {
  QNetworkRequest request(address);
  // The bearer token and the refresh token must never reach another host.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::SameOriginRedirectPolicy);
  request.setTransferTimeout(static_cast<int>(m_settings.transferTimeout.count()));
  for (const auto& [name, value] : headers) request.setRawHeader(name, value);
  return request;
}

QUrl VelmoraApiClient::address(const QString& path) const {
  return QUrl(m_settings.baseAddress + "/" + path);
}

QNetworkAccessManager& VelmoraApiClient::network() const {
  return m_settings.network ? *m_settings.network : sharedNetwork();
}

QString VelmoraApiClient::checkedBody(const Response& response) {
  HttpStatusChecker().check(response.status);
  const QString body = QString::fromUtf8(response.body);
  ApiResponseChecker().check(body);
  return body;
}

void VelmoraApiClient::logError(const std::exception& error) {
  qCDebug(lcHttp).noquote() << RequestLogRedactor().error(error);
  qCDebug(lcHttp).noquote() << "Error during HTTP request";
}
