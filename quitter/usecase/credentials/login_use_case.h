#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <memory>

#include "quitter/usecase/credentials/login_use_case_result.h"
#include "quitter/usecase/credentials/sign_in_session.h"

class PasswordLoginApiCall;
class Scheduler;
class UserAvatarDatabase;

// Signs in with a nick or e-mail address and a password.
class LoginUseCase {
 public:
  LoginUseCase(std::shared_ptr<PasswordLoginApiCall> apiCall, SignInSession session,
               std::shared_ptr<UserAvatarDatabase> userAvatar);

  // Takes at least one second as the user sees it. Every typed error of the back end becomes
  // WrongCredentialsException; others (offline, HTTP status) pass unchanged.
  QCoro::Task<LoginUseCaseResult> launch(QString nickOrEmail, QString password) const;

 private:
  std::shared_ptr<PasswordLoginApiCall> m_apiCall;
  SignInSession m_session;
  std::shared_ptr<UserAvatarDatabase> m_userAvatar;
};
