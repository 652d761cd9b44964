/*
 * Lets a password change through only while the session holds an access token, then leaves the
 * request to the API call.
 */
#include "quitter/usecase/settings/account/change_password_use_case.h"

#include "common/infrastructure/http/session_provider.h"
#include "quitter/usecase/settings/account/change_password_api_call.h"

ChangePasswordUseCase::ChangePasswordUseCase(std::shared_ptr<ChangePasswordApiCall> apiCall,
                                             std::shared_ptr<SessionProvider> session)
    : m_apiCall(std::move(apiCall)), m_session(std::move(session)) {}

QCoro::Task<> ChangePasswordUseCase::launch(QString newPassword) const {
  // Thrown inside a coroutine, so the caller meets it on co_await.
  if (!m_session->accessToken()) throw NoAccountSignedIn();
  co_await m_apiCall->launch(newPassword);
}
