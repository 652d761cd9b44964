#include "quitter/usecase/credentials/data/login_with_facebook_api_call.h"

LoginWithFacebookApiCall::LoginWithFacebookApiCall(std::shared_ptr<VelmoraApiClient> client,
                                                   Md5Util md5)
    : m_request(std::move(client), std::move(md5)) {}

QCoro::Task<AuthenticatedSessionResponse> LoginWithFacebookApiCall::launch(QString token,
                                                                           QString deviceName,
                                                                           QString deviceId) const {
  co_return co_await m_request.logInWithDigestedToken("users/loginFacebookV2", "access_token",
                                                      token, deviceName, deviceId);
}
