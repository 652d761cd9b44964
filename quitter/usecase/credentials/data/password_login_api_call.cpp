#include "quitter/usecase/credentials/data/password_login_api_call.h"

PasswordLoginApiCall::PasswordLoginApiCall(std::shared_ptr<VelmoraApiClient> client)
    : m_request(std::move(client)) {}

QCoro::Task<AuthenticatedSessionResponse> PasswordLoginApiCall::launch(QString nickOrEmail,
                                                                       QString password,
                                                                       QString deviceName,
                                                                       QString deviceId) const {
  RequestParameters parameters;
  parameters.set("nick", nickOrEmail.trimmed());
  parameters.set("password", password);
  parameters.set("deviceName", deviceName);
  parameters.set("soma", deviceId);
  co_return co_await m_request.post("users/loginV3", std::move(parameters));
}
