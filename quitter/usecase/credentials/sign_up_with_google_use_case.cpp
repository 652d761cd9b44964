#include "quitter/usecase/credentials/sign_up_with_google_use_case.h"

#include "common/infrastructure/locale/current_locale.h"
#include "quitter/data/current_quitter.h"
#include "quitter/usecase/credentials/data/sign_up_with_google_api_call.h"

SignUpWithGoogleUseCase::SignUpWithGoogleUseCase(std::shared_ptr<SignUpWithGoogleApiCall> apiCall,
                                             SignInSession session)
    : m_apiCall(std::move(apiCall)), m_session(std::move(session)) {}

QCoro::Task<LoginUseCaseResult> SignUpWithGoogleUseCase::launch(QString idToken) const {
  const QString locale = CurrentLocale().getAppLocaleCode();
  const std::optional<Quitter> quitter = currentQuitter();
  SignInSession::Request send = [&](QString deviceName, QString deviceId) {
    return m_apiCall->launch(idToken, locale, deviceId, deviceName, quitter);
  };
  QCoro::Task<LoginUseCaseResult> signingUp = m_session.signUp(std::move(send), false, false);
  co_return co_await std::move(signingUp);
}
