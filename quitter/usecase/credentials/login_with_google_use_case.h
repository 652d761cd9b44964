#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <memory>

#include "quitter/usecase/credentials/login_use_case_result.h"
#include "quitter/usecase/credentials/sign_in_session.h"

class LoginWithGoogleApiCall;

// Signs in with a Google ID token; see SignInSession::socialSignIn for timing and errors.
class LoginWithGoogleUseCase {
 public:
  LoginWithGoogleUseCase(std::shared_ptr<LoginWithGoogleApiCall> apiCall, SignInSession session);

  QCoro::Task<LoginUseCaseResult> launch(QString idToken) const;

 private:
  std::shared_ptr<LoginWithGoogleApiCall> m_apiCall;
  SignInSession m_session;
};
