#include "quitter/usecase/credentials/login_with_google_use_case.h"

#include "quitter/usecase/credentials/data/login_with_google_api_call.h"

LoginWithGoogleUseCase::LoginWithGoogleUseCase(std::shared_ptr<LoginWithGoogleApiCall> apiCall,
                                               SignInSession session)
    : m_apiCall(std::move(apiCall)), m_session(std::move(session)) {}

QCoro::Task<LoginUseCaseResult> LoginWithGoogleUseCase::launch(QString idToken) const {
  SignInSession::Request send = [&](QString deviceName, QString deviceId) {
    return m_apiCall->launch(idToken, deviceName, deviceId);
  };
  QCoro::Task<LoginUseCaseResult> signingIn = m_session.socialSignIn(std::move(send));
  co_return co_await std::move(signingIn);
}
