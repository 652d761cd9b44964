#include "quitter/usecase/credentials/data/sign_up_with_facebook_api_call.h"

SignUpWithFacebookApiCall::SignUpWithFacebookApiCall(std::shared_ptr<VelmoraApiClient> client,
                                                     Md5Util md5)
    : m_request(std::move(client), std::move(md5)) {}

QCoro::Task<AuthenticatedSessionResponse> SignUpWithFacebookApiCall::launch(
    QString token, QString locale, QString deviceId, QString deviceName,
    std::optional<Quitter> quitter) const {
  co_return co_await m_request.signUpWithDigestedToken("users/createFacebookV2", "access_token",
                                                       token, locale, deviceId, deviceName,
                                                       std::move(quitter));
}
