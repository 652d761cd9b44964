/*
 * Supplies the Google step of the common social sign-in, turning the provider's token into a login
 * result. Two failures are translated for the base class: an unavailable provider and a missing
 * account; others pass through unchanged.
 */
#include "quitter/usecase/credentials/ui/google_login_screen.h"

#include "common/infrastructure/http/api_exceptions.h"
#include "platform/service_registry.h"
#include "platform/social_sign_ins.h"
#include "quitter/usecase/credentials/login_with_google_use_case.h"

GoogleLoginScreen::GoogleLoginScreen(QWidget* parent)
    : GoogleLoginScreen(Scheduler::current(), getIt<SocialSignIns>(),
                        getIt<LoginWithGoogleUseCase>(), parent) {}

GoogleLoginScreen::GoogleLoginScreen(std::shared_ptr<Scheduler> scheduler,
                                     std::shared_ptr<SocialSignIns> signIns,
                                     std::shared_ptr<LoginWithGoogleUseCase> useCase,
                                     QWidget* parent)
    : CommonSocialLoginScreen(SocialSignIn::Provider::google, std::move(scheduler), parent),
      m_signIns(std::move(signIns)),
      m_useCase(std::move(useCase)) {
  setObjectName("google_login_screen");
}

QCoro::Task<LoginUseCaseResult> GoogleLoginScreen::signIn() const {
  // Both pointers are copied into the static coroutine, which therefore never needs the screen
  // itself.
  return signInWith(m_signIns, m_useCase);
}

QCoro::Task<LoginUseCaseResult> GoogleLoginScreen::signInWith(
    std::shared_ptr<SocialSignIns> signIns, std::shared_ptr<LoginWithGoogleUseCase> useCase) {
  std::optional<QString> idToken;
  try {
    idToken = (co_await signIns->of(SocialSignIn::Provider::google).signIn()).token;
  } catch (const SocialSignInUnavailable&) {
    // An unavailable provider counts as the user having left, not as an error.
    throw SocialLoginLeft();
  }
  try {
    co_return co_await useCase->launch(*idToken);
  } catch (const MissingUserException&) {
    // The try above either fills the token or leaves by throwing, so it is set here.
    throw SocialSignUpNeeded(GoogleCredentials{*idToken});
  }
}

#include "moc_google_login_screen.cpp"
