#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <memory>
#include <optional>

class DeleteAccountApiCall;
class LogoutUseCase;

// Deletes the signed-in account, then clears the session on the phone.
class DeleteAccountUseCase {
 public:
  DeleteAccountUseCase(std::shared_ptr<DeleteAccountApiCall> apiCall,
                       std::shared_ptr<LogoutUseCase> logout);

  // Takes at least one second. The password goes out as typed, as at sign-up and sign-in.
  // OfflineException passes; every other failure raises PasswordNeededException one second later.
  QCoro::Task<> launch(std::optional<QString> password) const;

 private:
  std::shared_ptr<DeleteAccountApiCall> m_apiCall;
  std::shared_ptr<LogoutUseCase> m_logout;
};
