#include "common/infrastructure/sessions/usecase/load_active_sessions_use_case.h"

LoadActiveSessionsUseCase::LoadActiveSessionsUseCase(std::shared_ptr<LoadActiveSessionsApiCall> apiCall)
    : m_apiCall(std::move(apiCall)) {}

QCoro::Task<QList<ActiveSession>> LoadActiveSessionsUseCase::launch() const {
  return m_apiCall->call();
}
