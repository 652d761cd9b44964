#include "quitter/usecase/credentials/data/login_with_google_api_call.h"

LoginWithGoogleApiCall::LoginWithGoogleApiCall(std::shared_ptr<VelmoraApiClient> client,
                                               Md5Util md5)
    : m_request(std::move(client), std::move(md5)) {}

QCoro::Task<AuthenticatedSessionResponse> LoginWithGoogleApiCall::launch(QString idToken,
                                                                         QString deviceName,
                                                                         QString deviceId) const {
  co_return co_await m_request.logInWithDigestedToken("users/loginGoogleV2", "id_token", idToken,
                                                      deviceName, deviceId);
}
