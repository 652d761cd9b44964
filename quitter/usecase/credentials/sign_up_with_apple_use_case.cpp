#include "quitter/usecase/credentials/sign_up_with_apple_use_case.h"

#include "common/infrastructure/locale/current_locale.h"
#include "quitter/data/current_quitter.h"
#include "quitter/usecase/credentials/data/sign_up_with_apple_api_call.h"

SignUpWithAppleUseCase::SignUpWithAppleUseCase(std::shared_ptr<SignUpWithAppleApiCall> apiCall,
                                               SignInSession session)
    : m_apiCall(std::move(apiCall)), m_session(std::move(session)) {}

QCoro::Task<LoginUseCaseResult> SignUpWithAppleUseCase::launch(
    QString jwt, std::optional<QString> givenName, std::optional<QString> familyName) const {
  const QString locale = CurrentLocale().getAppLocaleCode();
  const std::optional<Quitter> quitter = currentQuitter();
  SignInSession::Request send = [&](QString deviceName, QString deviceId) {
    return m_apiCall->launch(jwt, givenName, familyName, locale, deviceId, deviceName, quitter);
  };
  QCoro::Task<LoginUseCaseResult> signingUp = m_session.signUp(std::move(send), false, false);
  co_return co_await std::move(signingUp);
}
