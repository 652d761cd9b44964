#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <memory>

#include "quitter/usecase/credentials/login_use_case_result.h"
#include "quitter/usecase/credentials/sign_in_session.h"

class LoginWithAppleApiCall;

// Signs in with an Apple identity token; see SignInSession::socialSignIn for timing and errors.
class LoginWithAppleUseCase {
 public:
  LoginWithAppleUseCase(std::shared_ptr<LoginWithAppleApiCall> apiCall, SignInSession session);

  QCoro::Task<LoginUseCaseResult> launch(QString jwt) const;

 private:
  std::shared_ptr<LoginWithAppleApiCall> m_apiCall;
  SignInSession m_session;
};
