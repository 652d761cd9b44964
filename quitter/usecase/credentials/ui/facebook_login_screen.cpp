/*
 * Supplies the Facebook step of the common social sign-in: it gets a token from the provider and
 * signs in with it. An account that does not exist yet is reported as a SocialSignUpNeeded
 * exception holding that token.
 */
#include "quitter/usecase/credentials/ui/facebook_login_screen.h"

#include "common/infrastructure/http/api_exceptions.h"
#include "platform/service_registry.h"
#include "platform/social_sign_ins.h"
#include "quitter/usecase/credentials/login_with_facebook_use_case.h"

FacebookLoginScreen::FacebookLoginScreen(QWidget* parent)
    : FacebookLoginScreen(Scheduler::current(), getIt<SocialSignIns>(),
                          getIt<LoginWithFacebookUseCase>(), parent) {}

FacebookLoginScreen::FacebookLoginScreen(std::shared_ptr<Scheduler> scheduler,
                                         std::shared_ptr<SocialSignIns> signIns,
                                         std::shared_ptr<LoginWithFacebookUseCase> useCase,
                                         QWidget* parent)
    : CommonSocialLoginScreen(SocialSignIn::Provider::facebook, std::move(scheduler), parent),
      m_signIns(std::move(signIns)),
      m_useCase(std::move(useCase)) {
  setObjectName("facebook_login_screen");
}

QCoro::Task<LoginUseCaseResult> FacebookLoginScreen::signIn() const {
  // The static coroutine gets its own references, so it does not depend on the screen outliving
  // the sign-in.
  return signInWith(m_signIns, m_useCase);
}

QCoro::Task<LoginUseCaseResult> FacebookLoginScreen::signInWith(
    std::shared_ptr<SocialSignIns> signIns, std::shared_ptr<LoginWithFacebookUseCase> useCase) {
  const QString token = (co_await signIns->of(SocialSignIn::Provider::facebook).signIn()).token;
  // An empty token is treated as a failure here, before the back end is asked.
  if (token.isEmpty()) throw std::runtime_error("Facebook reported a success without a token");
  try {
    co_return co_await useCase->launch(token);
  } catch (const MissingUserException&) {
    throw SocialSignUpNeeded(FacebookCredentials{token});
  }
}

#include "moc_facebook_login_screen.cpp"
