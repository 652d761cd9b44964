#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <memory>
#include <optional>

#include "quitter/usecase/credentials/login_use_case_result.h"
#include "quitter/usecase/credentials/sign_in_session.h"

class SignUpWithAppleApiCall;

// Creates an account from an Apple identity token (with the names when Apple gave them) after an
// Apple sign-in found none; errors pass unchanged.
class SignUpWithAppleUseCase {
 public:
  SignUpWithAppleUseCase(std::shared_ptr<SignUpWithAppleApiCall> apiCall, SignInSession session);

  QCoro::Task<LoginUseCaseResult> launch(QString jwt, std::optional<QString> givenName,
                                         std::optional<QString> familyName) const;

 private:
  std::shared_ptr<SignUpWithAppleApiCall> m_apiCall;
  SignInSession m_session;
};
