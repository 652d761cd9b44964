#include "common/infrastructure/sessions/usecase/logout_all_sessions_except_current_one_use_case.h"

LogoutAllSessionsExceptCurrentOneUseCase::LogoutAllSessionsExceptCurrentOneUseCase(std::shared_ptr<LogoutAllSessionsExceptCurrentOneApiCall> apiCall)
    : m_apiCall(std::move(apiCall)) {}

QCoro::Task<> LogoutAllSessionsExceptCurrentOneUseCase::launch() const {
  return m_apiCall->call();
}
