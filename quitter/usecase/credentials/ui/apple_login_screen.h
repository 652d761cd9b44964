#pragma once

#include "quitter/usecase/credentials/ui/common_social_login_screen.h"

class LoginWithAppleUseCase;
class SocialSignIns;

// Sign-in with Apple: the identity token (and the names Apple gave) signs into the back end. Every
// failure but the missing account opens the error dialog.
class AppleLoginScreen : public CommonSocialLoginScreen {
  Q_OBJECT
 public:
  // The registry's scheduler, sign-in providers and use case.
  explicit AppleLoginScreen(QWidget* parent = nullptr);
  AppleLoginScreen(std::shared_ptr<Scheduler> scheduler, std::shared_ptr<SocialSignIns> signIns,
                   std::shared_ptr<LoginWithAppleUseCase> useCase, QWidget* parent = nullptr);

 protected:
  QCoro::Task<LoginUseCaseResult> signIn() const override;

 private:
  static QCoro::Task<LoginUseCaseResult> signInWith(std::shared_ptr<SocialSignIns> signIns,
                                                    std::shared_ptr<LoginWithAppleUseCase> useCase);

  std::shared_ptr<SocialSignIns> m_signIns;
  std::shared_ptr<LoginWithAppleUseCase> m_useCase;
};
