#include "quitter/usecase/credentials/data/sign_up_with_google_api_call.h"

SignUpWithGoogleApiCall::SignUpWithGoogleApiCall(std::shared_ptr<VelmoraApiClient> client,
                                                 Md5Util md5)
    : m_request(std::move(client), std::move(md5)) {}

QCoro::Task<AuthenticatedSessionResponse> SignUpWithGoogleApiCall::launch(
    QString idToken, QString locale, QString deviceId, QString deviceName,
    std::optional<Quitter> quitter) const {
  co_return co_await m_request.signUpWithDigestedToken("users/createGoogleV2", "id_token", idToken,
                                                       locale, deviceId, deviceName,
                                                       std::move(quitter));
}
