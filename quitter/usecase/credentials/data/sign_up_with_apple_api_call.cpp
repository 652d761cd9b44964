#include "quitter/usecase/credentials/data/sign_up_with_apple_api_call.h"

#include "quitter/usecase/credentials/api/fill_quitter_params.h"

SignUpWithAppleApiCall::SignUpWithAppleApiCall(std::shared_ptr<VelmoraApiClient> client)
    : m_request(std::move(client)) {}

QCoro::Task<AuthenticatedSessionResponse> SignUpWithAppleApiCall::launch(
    QString jwt, std::optional<QString> givenName, std::optional<QString> familyName,
    QString locale, QString deviceId, QString deviceName, std::optional<Quitter> quitter) const {
  RequestParameters parameters;
  parameters.set("locale", locale);
  parameters.set("jwt", jwt);
  parameters.set("soma", deviceId);
  parameters.set("deviceName", deviceName);
  if (givenName) parameters.set("givenName", *givenName);
  if (familyName) parameters.set("familyName", *familyName);
  if (quitter) fillQuitterParams(parameters, *quitter);
  co_return co_await m_request.post("users/createAppleV2", std::move(parameters));
}
