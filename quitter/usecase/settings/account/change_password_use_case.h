#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <memory>
#include <stdexcept>

class ChangePasswordApiCall;
class SessionProvider;

// Sets a new password for the signed-in account; the stored credentials stay as they are.
class ChangePasswordUseCase {
 public:
  ChangePasswordUseCase(std::shared_ptr<ChangePasswordApiCall> apiCall,
                        std::shared_ptr<SessionProvider> session);

  // Fails with NoAccountSignedIn when nobody is signed in (nothing is sent), else with the
  // request's errors.
  QCoro::Task<> launch(QString newPassword) const;

 private:
  std::shared_ptr<ChangePasswordApiCall> m_apiCall;
  std::shared_ptr<SessionProvider> m_session;
};

class NoAccountSignedIn : public std::runtime_error {
 public:
  NoAccountSignedIn() : std::runtime_error("No account is signed in") {}
};
