#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <memory>

class RememberPasswordApiCall;

// Asks the back end to mail a new password to the account of an e-mail address or nick.
class RememberPasswordUseCase {
 public:
  explicit RememberPasswordUseCase(std::shared_ptr<RememberPasswordApiCall> apiCall);

  // Takes at least one second; errors pass unchanged.
  QCoro::Task<> launch(QString email) const;

 private:
  std::shared_ptr<RememberPasswordApiCall> m_apiCall;
};
