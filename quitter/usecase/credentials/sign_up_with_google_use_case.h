#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <memory>

#include "quitter/usecase/credentials/login_use_case_result.h"
#include "quitter/usecase/credentials/sign_in_session.h"

class SignUpWithGoogleApiCall;

// Creates an account from a Google token after a Google sign-in found none; errors pass unchanged.
class SignUpWithGoogleUseCase {
 public:
  SignUpWithGoogleUseCase(std::shared_ptr<SignUpWithGoogleApiCall> apiCall, SignInSession session);

  QCoro::Task<LoginUseCaseResult> launch(QString idToken) const;

 private:
  std::shared_ptr<SignUpWithGoogleApiCall> m_apiCall;
  SignInSession m_session;
};
