#include "quitter/usecase/credentials/data/session_request.h"

#include "common/infrastructure/http/velmora_api_client.h"
#include "quitter/usecase/credentials/api/fill_quitter_params.h"

SessionRequest::SessionRequest(std::shared_ptr<VelmoraApiClient> client, Md5Util md5)
    : m_client(std::move(client)), m_md5(std::move(md5)) {}

QCoro::Task<AuthenticatedSessionResponse> SessionRequest::post(QString path,
                                                               RequestParameters parameters) const {
  const QString reply = co_await m_client->doPost(path, parameters);
  co_return AuthenticatedSessionResponse::fromJsonText(reply);
}

QCoro::Task<AuthenticatedSessionResponse> SessionRequest::logInWithDigestedToken(
    QString path, QString tokenKey, QString token, QString deviceName, QString deviceId) const {
  RequestParameters parameters;
  parameters.set(tokenKey, token);
  parameters.set("MD5", m_md5.digest(token));
  parameters.set("deviceName", deviceName);
  parameters.set("soma", deviceId);
  co_return co_await post(path, std::move(parameters));
}

QCoro::Task<AuthenticatedSessionResponse> SessionRequest::signUpWithDigestedToken(
    QString path, QString tokenKey, QString token, QString locale, QString deviceId,
    QString deviceName, std::optional<Quitter> quitter) const {
  RequestParameters parameters;
  parameters.set(tokenKey, token);
  parameters.set("locale", locale);
  parameters.set("MD5", m_md5.digest(token));
  parameters.set("soma", deviceId);
  parameters.set("deviceName", deviceName);
  if (quitter) fillQuitterParams(parameters, *quitter);
  co_return co_await post(path, std::move(parameters));
}
