#include "common/infrastructure/http/velmora_api_client.h"

#include <QBuffer>
#include <QDebug>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

#include "common/common_log.h"
#include "common/infrastructure/http/api_common_fields.h"
#include "common/infrastructure/http/api_exceptions.h"
#include "common/infrastructure/http/api_response_checker.h"
#include "common/infrastructure/http/http_exchange.h"
#include "common/infrastructure/http/http_status_checker.h"
#include "common/infrastructure/http/http_status_exception.h"
#include "common/infrastructure/http/offline_exception.h"
#include "common/infrastructure/http/request_log_redactor.h"
#include "common/infrastructure/http/session_provider.h"
#include "common/infrastructure/http/token_refresh_state.h"
#include "common/infrastructure/http/transport_exception.h"
#include "platform/service_registry.h"

using namespace std::chrono_literals;

namespace {

// Replies that are texts of their own (a generated password, the moderators' token deletion
// report), never result codes, even when they are nothing but digits.
bool repliesWithOwnText(const QString& path) {
  return path == QLatin1String("admin/autogenerateNewPassword") ||
         path == QLatin1String("admin/resetfcm");
}

constexpr const char* kDefaultBaseAddress = "https://api.velmora.example/velmora-server";
// Redirects followed for one request before it counts as a transfer failure.
constexpr int kMaxRedirects = 10;

std::shared_ptr<TokenRefreshState> tokenRefreshState() {
  return ServiceRegistry::instance().getOrRegister<TokenRefreshState>();
}

// The token of the request's bearer header; none for a request without one.
std::optional<QString> bearerTokenOf(const HttpRequest& request) {
  for (const auto& [name, value] : request.headers) {
    if (name == "Authorization" && value.startsWith("Bearer ")) {
      return QString::fromUtf8(value.mid(7));
    }
  }
  return std::nullopt;
}

bool isRedirect(int status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

bool isSameOrigin(const QUrl& a, const QUrl& b) {
  const int defaultPort = a.scheme() == QLatin1String("https") ? 443 : 80;
  return a.scheme() == b.scheme() && a.host() == b.host() &&
         a.port(defaultPort) == b.port(defaultPort);
}

// The request that follows a redirect: 307 and 308 repeat the method and the body at the new
// address; the others continue with a GET without body.
HttpRequest redirected(const HttpRequest& request, int status, const QUrl& target) {
  HttpRequest next = request;
  next.url = target;
  if (status != 307 && status != 308) {
    next.method = "GET";
    next.body.clear();
    next.headers.removeIf([](const auto& header) {
      return header.first.compare("Content-Type", Qt::CaseInsensitive) == 0;
    });
  }
  return next;
}

}  // namespace

VelmoraApiClient::Settings VelmoraApiClient::Settings::fromEnvironment() {
  QString base = qEnvironmentVariable("VELMORA_API_BASE");
  if (base.isEmpty()) base = QString::fromLatin1(kDefaultBaseAddress);
  while (base.endsWith('/')) base.chop(1);
  return Settings{base, 30s, 180s};
}

VelmoraApiClient::VelmoraApiClient() : VelmoraApiClient(Settings::fromEnvironment()) {}

VelmoraApiClient::VelmoraApiClient(Settings settings) : m_settings(std::move(settings)) {}

QCoro::Task<QString> VelmoraApiClient::doGet(QString path, RequestParameters& parameters,
                                             bool addCredentials,
                                             std::optional<qint64> replyLimit) {
  return doRequest(std::move(path), parameters, HttpMethod::get, addCredentials, replyLimit);
}

QCoro::Task<QString> VelmoraApiClient::doGet(QString path, RequestParameters&& parameters,
                                             bool addCredentials,
                                             std::optional<qint64> replyLimit) {
  return doOwnedRequest(std::move(path), std::move(parameters), HttpMethod::get, addCredentials,
                        replyLimit);
}

QCoro::Task<QString> VelmoraApiClient::doPost(QString path, RequestParameters& parameters,
                                              bool addCredentials,
                                              std::optional<qint64> replyLimit) {
  return doRequest(std::move(path), parameters, HttpMethod::post, addCredentials, replyLimit);
}

QCoro::Task<QString> VelmoraApiClient::doPost(QString path, RequestParameters&& parameters,
                                              bool addCredentials,
                                              std::optional<qint64> replyLimit) {
  return doOwnedRequest(std::move(path), std::move(parameters), HttpMethod::post, addCredentials,
                        replyLimit);
}

QCoro::Task<QString> VelmoraApiClient::doOwnedRequest(QString path, RequestParameters parameters,
                                                      HttpMethod method, bool addCredentials,
                                                      std::optional<qint64> replyLimit) {
  co_return co_await doRequest(std::move(path), parameters, method, addCredentials, replyLimit);
}

QCoro::Task<QString> VelmoraApiClient::doRequest(QString path, RequestParameters& parameters,
                                                 HttpMethod method, bool addCredentials,
                                                 std::optional<qint64> replyLimit) {
  co_await addCommonParams(parameters);
  const QString url = address(path).toString();
  const HttpResponse response = co_await send(
      [&]() -> HttpRequest {
        if (method == HttpMethod::get) {
          return {"GET", buildUri(url, parameters), authHeaders(addCredentials), {}};
        }
        Headers headers{{"Content-Type", "application/x-www-form-urlencoded"}};
        headers += authHeaders(addCredentials);
        return {"POST", buildUri(url), headers, parameters.toEncoded()};
      },
      addCredentials, true, requestBounds(replyLimit));
  if (repliesWithOwnText(path)) {
    HttpStatusChecker().check(response.status);
    co_return QString::fromUtf8(response.body);
  }
  co_return checkedBody(response);
}

QCoro::Task<QByteArray> VelmoraApiClient::doGetBytes(RequestParameters parameters,
                                                     bool refreshIfNeeded) {
  co_await addCommonParams(parameters);
  const QString url = address("users/exportPersonalData").toString();
  const HttpResponse response = co_await send(
      [&]() -> HttpRequest {
        return {"GET", buildUri(url, parameters), authHeaders(true), {}};
      },
      true, refreshIfNeeded, TransferBounds{true, m_settings.downloadLimit});
  HttpStatusChecker().check(response.status);
  co_return response.body;
}

QCoro::Task<QString> VelmoraApiClient::uploadAvatar(QImage picture) {
  // Goes through the shared routine, so an expired session is refreshed before the upload.
  co_await doGet("ping");
  RequestParameters parameters;
  co_await addCommonParams(parameters);
  HttpResponse response;
  try {
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "JPEG", 100)) throw std::runtime_error("cannot encode the picture");
    const QByteArray boundary = "velmora-" + QUuid::createUuid().toByteArray(QUuid::Id128);
    const QByteArray form = "--" + boundary +
                            "\r\nContent-Disposition: form-data; name=\"file\"; "
                            "filename=\"avatar.jpg\"\r\nContent-Type: image/jpeg\r\n\r\n" +
                            jpeg + "\r\n--" + boundary + "--\r\n";
    Headers headers{{"Content-Type", "multipart/form-data; boundary=" + boundary}};
    headers += authHeaders(true);
    const HttpRequest upload{
        "POST", buildUri(address("users/uploadImage").toString(), parameters), headers, form};
    response = co_await transfer(upload, requestBounds());
  } catch (const std::exception&) {
    throw OfflineException();
  }
  co_return checkedBody(response);
}

QCoro::Task<> VelmoraApiClient::refreshTokens() {
  const auto tokenSeen = getIt<SessionProvider>()->accessToken();
  if (!tokenSeen) co_return;
  co_await refreshSession(*tokenSeen);
}

QCoro::Task<> VelmoraApiClient::refreshSession(QString tokenSeen) {
  if (!getIt<SessionProvider>()->accessToken()) co_return;
  const std::shared_ptr<TokenRefreshState> state = tokenRefreshState();
  const quint64 endedBefore = state->endedExchanges;
  const auto guard = co_await state->lock.scoped();
  if (state->endedExchanges != endedBefore) {
    // An exchange ended while this caller waited: its outcome is this caller's too, a failure
    // included. Another exchange would only repeat a refresh token that may be used up.
    if (state->lastFailure) std::rethrow_exception(state->lastFailure);
    co_return;
  }
  std::exception_ptr failure;
  try {
    co_await exchangeTokens(tokenSeen);
  } catch (...) {
    failure = std::current_exception();
  }
  ++state->endedExchanges;
  state->lastFailure = failure;
  if (failure) std::rethrow_exception(failure);
}

QCoro::Task<> VelmoraApiClient::exchangeTokens(QString tokenSeen) {
  const auto session = getIt<SessionProvider>();
  const auto current = session->accessToken();
  // Signed out meanwhile, or another caller refreshed after the token was seen.
  if (!current || *current != tokenSeen) co_return;
  const auto refreshToken = session->refreshToken();
  if (!refreshToken) throw std::runtime_error("the session has no refresh token");
  const HttpRequest request{
      "POST", address("session/refresh"), {{"X-Refresh-Token", refreshToken->toUtf8()}}, {}};
  const HttpResponse response = co_await transfer(request, requestBounds());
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

QCoro::Task<HttpResponse> VelmoraApiClient::send(std::function<HttpRequest()> build,
                                                 bool addCredentials, bool refreshIfNeeded,
                                                 TransferBounds bounds) {
  try {
    const HttpRequest request = build();
    HttpResponse response = co_await transfer(request, bounds);
    if (refreshIfNeeded && response.status == 401) {
      // A request that carried a token that is no longer the session's was refused for a
      // token already replaced: it is sent again with the new one, without an exchange.
      const std::optional<QString> tokenSent = bearerTokenOf(request);
      if (tokenSent) {
        co_await refreshSession(*tokenSent);
      } else {
        co_await refreshTokens();
      }
      if (addCredentials && !getIt<SessionProvider>()->accessToken()) {
        throw HttpStatusException(401);
      }
      response = co_await transfer(build(), bounds);
    }
    co_return response;
  } catch (const HttpStatusException&) {
    throw;
  } catch (const std::exception& e) {
    logError(e);
    throw OfflineException();
  }
}

VelmoraApiClient::TransferBounds VelmoraApiClient::requestBounds(
    std::optional<qint64> replyLimit) const {
  return {false, replyLimit.value_or(m_settings.replyLimit)};
}

QCoro::Task<HttpResponse> VelmoraApiClient::transfer(HttpRequest request,
                                                     TransferBounds bounds) const {
  HttpExchange::Limits limits;
  limits.body = bounds.replyLimit;
  if (bounds.download) {
    limits.deadline = QDeadlineTimer(m_settings.downloadTimeout);
  } else {
    // The idle time-out restarts with every byte: a reply that drips never meets it.
    limits.idle = m_settings.transferTimeout;
    limits.deadline = QDeadlineTimer(m_settings.requestTimeout);
  }
  for (int redirects = 0;; ++redirects) {
    HttpResponse response = co_await HttpExchange::run(request, limits, m_settings.caCertificates);
    const QByteArray location = response.header("Location");
    if (!isRedirect(response.status) || location.isEmpty()) co_return response;
    const QUrl target = request.url.resolved(QUrl::fromEncoded(location));
    // The bearer token and the refresh token must never reach another origin.
    if (!isSameOrigin(target, request.url)) co_return response;
    if (redirects == kMaxRedirects) throw TransportException("too many redirects", request.url);
    request = redirected(request, response.status, target);
  }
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

QUrl VelmoraApiClient::address(const QString& path) const {
  return QUrl(m_settings.baseAddress + "/" + path);
}

QString VelmoraApiClient::checkedBody(const HttpResponse& response) {
  HttpStatusChecker().check(response.status);
  const QString body = QString::fromUtf8(response.body);
  ApiResponseChecker().check(body);
  return body;
}

void VelmoraApiClient::logError(const std::exception& error) {
  qCDebug(lcHttp).noquote() << RequestLogRedactor().error(error);
  qCDebug(lcHttp).noquote() << "Error during HTTP request";
}
