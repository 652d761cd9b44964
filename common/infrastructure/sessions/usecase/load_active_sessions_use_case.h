#pragma once

#include <QCoro/QCoroTask>
#include <memory>

#include "common/infrastructure/sessions/api/load_active_sessions_api_call.h"

// The account's signed-in sessions, in the back end's order.
class LoadActiveSessionsUseCase {
 public:
  explicit LoadActiveSessionsUseCase(std::shared_ptr<LoadActiveSessionsApiCall> apiCall);
  QCoro::Task<QList<ActiveSession>> launch() const;

 private:
  std::shared_ptr<LoadActiveSessionsApiCall> m_apiCall;
};
