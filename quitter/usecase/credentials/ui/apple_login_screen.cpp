#include "quitter/usecase/credentials/ui/apple_login_screen.h"

#include "common/infrastructure/http/api_exceptions.h"
#include "platform/service_registry.h"
#include "platform/social_sign_ins.h"
#include "quitter/usecase/credentials/login_with_apple_use_case.h"

AppleLoginScreen::AppleLoginScreen(QWidget* parent)
    : AppleLoginScreen(Scheduler::current(), getIt<SocialSignIns>(), getIt<LoginWithAppleUseCase>(),
                       parent) {}

AppleLoginScreen::AppleLoginScreen(std::shared_ptr<Scheduler> scheduler,
                                   std::shared_ptr<SocialSignIns> signIns,
                                   std::shared_ptr<LoginWithAppleUseCase> useCase, QWidget* parent)
    : CommonSocialLoginScreen(SocialSignIn::Provider::apple, std::move(scheduler), parent),
      m_signIns(std::move(signIns)),
      m_useCase(std::move(useCase)) {
  setObjectName("apple_login_screen");
}

QCoro::Task<LoginUseCaseResult> AppleLoginScreen::signIn() const {
  return signInWith(m_signIns, m_useCase);
}

QCoro::Task<LoginUseCaseResult> AppleLoginScreen::signInWith(
    std::shared_ptr<SocialSignIns> signIns, std::shared_ptr<LoginWithAppleUseCase> useCase) {
  SocialSignIn::Identity identity = co_await signIns->of(SocialSignIn::Provider::apple).signIn();
  try {
    co_return co_await useCase->launch(identity.token);
  } catch (const MissingUserException&) {
    throw SocialSignUpNeeded(
        AppleCredentials{identity.token, identity.givenName, identity.familyName});
  }
}

#include "moc_apple_login_screen.cpp"
