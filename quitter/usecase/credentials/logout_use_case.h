#pragma once

#include <QCoro/QCoroTask>
#include <memory>

class CredentialsDatabase;
class LogoutApiCall;
class SessionHooks;

// Ends the session: forgets on the phone what belongs to the account (the other features' part
// through their session hooks) and keeps the quit data, which belong to the phone's user.
class LogoutUseCase {
 public:
  LogoutUseCase(std::shared_ptr<LogoutApiCall> apiCall,
                std::shared_ptr<CredentialsDatabase> credentials,
                std::shared_ptr<SessionHooks> sessionHooks);

  // `callApi`: end the session on the back end first (false after a deletion, when it is gone
  // already). A refusal or a missing connection reaches the caller and leaves everything as it
  // was, unless the refusal already ended the session here (a revoked one): then the clean-up
  // finishes.
  QCoro::Task<> launch(bool callApi) const;

 private:
  std::shared_ptr<LogoutApiCall> m_apiCall;
  std::shared_ptr<CredentialsDatabase> m_credentials;
  std::shared_ptr<SessionHooks> m_sessionHooks;
};
