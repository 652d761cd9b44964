#include "quitter/usecase/credentials/email_sign_up_use_case.h"

#include "common/infrastructure/locale/current_locale.h"
#include "quitter/data/current_quitter.h"
#include "quitter/usecase/credentials/data/email_sign_up_api_call.h"

EmailSignUpUseCase::EmailSignUpUseCase(std::shared_ptr<EmailSignUpApiCall> apiCall,
                                       SignInSession session)
    : m_apiCall(std::move(apiCall)), m_session(std::move(session)) {}

QCoro::Task<LoginUseCaseResult> EmailSignUpUseCase::launch(QString email, QString password) const {
  const QString locale = CurrentLocale().getAppLocaleCode();
  const std::optional<Quitter> quitter = currentQuitter();
  SignInSession::Request send = [&](QString deviceName, QString deviceId) {
    return m_apiCall->launch(email, password, locale, deviceId, deviceName, quitter);
  };
  QCoro::Task<LoginUseCaseResult> signingUp = m_session.signUp(std::move(send), true, true);
  co_return co_await std::move(signingUp);
}
