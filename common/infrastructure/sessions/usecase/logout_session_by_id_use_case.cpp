#include "common/infrastructure/sessions/usecase/logout_session_by_id_use_case.h"

LogoutSessionByIdUseCase::LogoutSessionByIdUseCase(std::shared_ptr<LogoutSessionByIdApiCall> apiCall)
    : m_apiCall(std::move(apiCall)) {}

QCoro::Task<> LogoutSessionByIdUseCase::launch(QString jwtId) const {
  return m_apiCall->call(std::move(jwtId));
}
