#include "quitter/usecase/credentials/data/login_with_apple_api_call.h"

LoginWithAppleApiCall::LoginWithAppleApiCall(std::shared_ptr<VelmoraApiClient> client)
    : m_request(std::move(client)) {}

QCoro::Task<AuthenticatedSessionResponse> LoginWithAppleApiCall::launch(QString jwt,
                                                                        QString deviceName,
                                                                        QString deviceId) const {
  RequestParameters parameters;
  parameters.set("jwt", jwt);
  parameters.set("deviceName", deviceName);
  parameters.set("soma", deviceId);
  co_return co_await m_request.post("users/loginAppleV2", std::move(parameters));
}
