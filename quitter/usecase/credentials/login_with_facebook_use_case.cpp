#include "quitter/usecase/credentials/login_with_facebook_use_case.h"

#include "quitter/usecase/credentials/data/login_with_facebook_api_call.h"

LoginWithFacebookUseCase::LoginWithFacebookUseCase(
    std::shared_ptr<LoginWithFacebookApiCall> apiCall, SignInSession session)
    : m_apiCall(std::move(apiCall)), m_session(std::move(session)) {}

QCoro::Task<LoginUseCaseResult> LoginWithFacebookUseCase::launch(QString token) const {
  SignInSession::Request send = [&](QString deviceName, QString deviceId) {
    return m_apiCall->launch(token, deviceName, deviceId);
  };
  QCoro::Task<LoginUseCaseResult> signingIn = m_session.socialSignIn(std::move(send));
  co_return co_await std::move(signingIn);
}
