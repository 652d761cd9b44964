#include "quitter/usecase/credentials/data/email_sign_up_api_call.h"

#include "quitter/usecase/credentials/api/fill_quitter_params.h"

EmailSignUpApiCall::EmailSignUpApiCall(std::shared_ptr<VelmoraApiClient> client, Md5Util md5)
    : m_request(std::move(client), std::move(md5)) {}

QCoro::Task<AuthenticatedSessionResponse> EmailSignUpApiCall::launch(
    QString email, QString password, QString locale, QString deviceId, QString deviceName,
    std::optional<Quitter> quitter) const {
  RequestParameters parameters;
  parameters.set("password", password);
  parameters.set("email", email);
  parameters.set("locale", locale);
  parameters.set("soma", deviceId);
  parameters.set("deviceName", deviceName);
  parameters.set("MD5", m_request.md5().digest(email + password + locale));
  if (quitter) fillQuitterParams(parameters, *quitter);
  co_return co_await m_request.post("users/createV3", std::move(parameters));
}
