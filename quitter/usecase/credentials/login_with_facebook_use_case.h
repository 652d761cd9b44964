#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <memory>

#include "quitter/usecase/credentials/login_use_case_result.h"
#include "quitter/usecase/credentials/sign_in_session.h"

class LoginWithFacebookApiCall;

// Signs in with a Facebook token; see SignInSession::socialSignIn for timing and errors.
class LoginWithFacebookUseCase {
 public:
  LoginWithFacebookUseCase(std::shared_ptr<LoginWithFacebookApiCall> apiCall,
                           SignInSession session);

  QCoro::Task<LoginUseCaseResult> launch(QString token) const;

 private:
  std::shared_ptr<LoginWithFacebookApiCall> m_apiCall;
  SignInSession m_session;
};
