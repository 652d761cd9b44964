#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <memory>

#include "quitter/usecase/credentials/login_use_case_result.h"
#include "quitter/usecase/credentials/sign_in_session.h"

class EmailSignUpApiCall;

// Creates an account with an e-mail address and a password, carrying the phone's quit data over.
class EmailSignUpUseCase {
 public:
  EmailSignUpUseCase(std::shared_ptr<EmailSignUpApiCall> apiCall, SignInSession session);

  // Takes at least one second as the user sees it; errors pass unchanged.
  QCoro::Task<LoginUseCaseResult> launch(QString email, QString password) const;

 private:
  std::shared_ptr<EmailSignUpApiCall> m_apiCall;
  SignInSession m_session;
};
