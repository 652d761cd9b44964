#include "quitter/usecase/credentials/login_use_case.h"

#include "common/infrastructure/http/api_exceptions.h"
#include "quitter/infrastructure/user_avatar_database.h"
#include "quitter/usecase/credentials/data/password_login_api_call.h"
#include "quitter/widgets/slow_future.h"

LoginUseCase::LoginUseCase(std::shared_ptr<PasswordLoginApiCall> apiCall, SignInSession session,
                           std::shared_ptr<UserAvatarDatabase> userAvatar)
    : m_apiCall(std::move(apiCall)),
      m_session(std::move(session)),
      m_userAvatar(std::move(userAvatar)) {}

QCoro::Task<LoginUseCaseResult> LoginUseCase::launch(QString nickOrEmail, QString password) const {
  SignInSession::Request send = [&](QString deviceName, QString deviceId) {
    return m_apiCall->launch(nickOrEmail.trimmed(), password, deviceName, deviceId);
  };
  std::optional<AuthenticatedSessionResponse> response;
  try {
    QCoro::Task<AuthenticatedSessionResponse> requesting =
        slowFuture(m_session.request(std::move(send)));
    response = co_await std::move(requesting);
  } catch (const ApiException&) {
    throw WrongCredentialsException();
  }
  LoginUseCaseResult result = m_session.open(*response, true);
  emit m_userAvatar->changed();
  co_return result;
}
