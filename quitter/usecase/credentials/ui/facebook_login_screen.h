#pragma once

#include "quitter/usecase/credentials/ui/common_social_login_screen.h"

class LoginWithFacebookUseCase;
class SocialSignIns;

// Sign-in with Facebook: a success gives the token that signs into the back end; a cancel closes
// the screen quietly; any other outcome (the provider unavailable too) shows `error_unknown`.
class FacebookLoginScreen : public CommonSocialLoginScreen {
  Q_OBJECT
 public:
  // The registry's scheduler, sign-in providers and use case.
  explicit FacebookLoginScreen(QWidget* parent = nullptr);
  FacebookLoginScreen(std::shared_ptr<Scheduler> scheduler, std::shared_ptr<SocialSignIns> signIns,
                      std::shared_ptr<LoginWithFacebookUseCase> useCase, QWidget* parent = nullptr);

 protected:
  QCoro::Task<LoginUseCaseResult> signIn() const override;

 private:
  static QCoro::Task<LoginUseCaseResult> signInWith(
      std::shared_ptr<SocialSignIns> signIns, std::shared_ptr<LoginWithFacebookUseCase> useCase);

  std::shared_ptr<SocialSignIns> m_signIns;
  std::shared_ptr<LoginWithFacebookUseCase> m_useCase;
};
