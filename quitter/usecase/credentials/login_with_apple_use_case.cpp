#include "quitter/usecase/credentials/login_with_apple_use_case.h"

#include "quitter/usecase/credentials/data/login_with_apple_api_call.h"

LoginWithAppleUseCase::LoginWithAppleUseCase(std::shared_ptr<LoginWithAppleApiCall> apiCall,
                                             SignInSession session)
    : m_apiCall(std::move(apiCall)), m_session(std::move(session)) {}

QCoro::Task<LoginUseCaseResult> LoginWithAppleUseCase::launch(QString jwt) const {
  SignInSession::Request send = [&](QString deviceName, QString deviceId) {
    return m_apiCall->launch(jwt, deviceName, deviceId);
  };
  QCoro::Task<LoginUseCaseResult> signingIn = m_session.socialSignIn(std::move(send));
  co_return co_await std::move(signingIn);
}
