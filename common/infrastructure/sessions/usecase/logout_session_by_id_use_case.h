#pragma once

#include <QCoro/QCoroTask>
#include <memory>

#include "common/infrastructure/sessions/api/logout_session_by_id_api_call.h"

// Signs one session of the account out.
class LogoutSessionByIdUseCase {
 public:
  explicit LogoutSessionByIdUseCase(std::shared_ptr<LogoutSessionByIdApiCall> apiCall);
  QCoro::Task<> launch(QString jwtId) const;

 private:
  std::shared_ptr<LogoutSessionByIdApiCall> m_apiCall;
};
