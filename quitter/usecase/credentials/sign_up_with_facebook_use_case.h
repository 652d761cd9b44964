#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <memory>

#include "quitter/usecase/credentials/login_use_case_result.h"
#include "quitter/usecase/credentials/sign_in_session.h"

class SignUpWithFacebookApiCall;

// Creates an account from a Facebook token after a Facebook sign-in found none; errors pass unchanged.
class SignUpWithFacebookUseCase {
 public:
  SignUpWithFacebookUseCase(std::shared_ptr<SignUpWithFacebookApiCall> apiCall, SignInSession session);

  QCoro::Task<LoginUseCaseResult> launch(QString token) const;

 private:
  std::shared_ptr<SignUpWithFacebookApiCall> m_apiCall;
  SignInSession m_session;
};
