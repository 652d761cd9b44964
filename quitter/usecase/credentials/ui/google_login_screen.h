#pragma once

#include "quitter/usecase/credentials/ui/common_social_login_screen.h"

class LoginWithGoogleUseCase;
class SocialSignIns;

// Sign-in with Google: a failure of the Google service closes the screen quietly; with an account,
// its ID token signs into the back end.
class GoogleLoginScreen : public CommonSocialLoginScreen {
  Q_OBJECT
 public:
  // The registry's scheduler, sign-in providers and use case.
  explicit GoogleLoginScreen(QWidget* parent = nullptr);
  GoogleLoginScreen(std::shared_ptr<Scheduler> scheduler, std::shared_ptr<SocialSignIns> signIns,
                    std::shared_ptr<LoginWithGoogleUseCase> useCase, QWidget* parent = nullptr);

 protected:
  QCoro::Task<LoginUseCaseResult> signIn() const override;

 private:
  static QCoro::Task<LoginUseCaseResult> signInWith(
      std::shared_ptr<SocialSignIns> signIns, std::shared_ptr<LoginWithGoogleUseCase> useCase);

  std::shared_ptr<SocialSignIns> m_signIns;
  std::shared_ptr<LoginWithGoogleUseCase> m_useCase;
};
