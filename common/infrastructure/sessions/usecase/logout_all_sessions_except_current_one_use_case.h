#pragma once

#include <QCoro/QCoroTask>
#include <memory>

#include "common/infrastructure/sessions/api/logout_all_sessions_except_current_one_api_call.h"

// Signs every session of the account but this device's out.
class LogoutAllSessionsExceptCurrentOneUseCase {
 public:
  explicit LogoutAllSessionsExceptCurrentOneUseCase(std::shared_ptr<LogoutAllSessionsExceptCurrentOneApiCall> apiCall);
  QCoro::Task<> launch() const;

 private:
  std::shared_ptr<LogoutAllSessionsExceptCurrentOneApiCall> m_apiCall;
};
