#include "quitter/usecase/credentials/logout_use_case.h"

#include <exception>

#include "quitter/analytics/amplitude_manager.h"
#include "quitter/usecase/credentials/api/credentials_database.h"
#include "quitter/usecase/credentials/api/session_hooks.h"
#include "quitter/usecase/credentials/data/logout_api_call.h"

LogoutUseCase::LogoutUseCase(std::shared_ptr<LogoutApiCall> apiCall,
                             std::shared_ptr<CredentialsDatabase> credentials,
                             std::shared_ptr<SessionHooks> sessionHooks)
    : m_apiCall(std::move(apiCall)),
      m_credentials(std::move(credentials)),
      m_sessionHooks(std::move(sessionHooks)) {}

QCoro::Task<> LogoutUseCase::launch(bool callApi) const {
  if (callApi) {
    std::exception_ptr failure;
    try {
      co_await m_apiCall->launch();
    } catch (...) {
      failure = std::current_exception();
    }
    if (failure && m_credentials->credentials().has_value()) std::rethrow_exception(failure);
  }
  AmplitudeManager().reset();
  co_await m_sessionHooks->runSignOut(SessionHooks::SignOutPhase::beforeSessionRemoved);
  co_await m_credentials->removeCredentials();
  co_await m_sessionHooks->runSignOut(SessionHooks::SignOutPhase::afterSessionRemoved);
}
