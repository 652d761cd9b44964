#include "quitter/usecase/credentials/credentials_registration.h"

#include "platform/detached_task.h"
#include "platform/service_registry.h"
#include "quitter/router/screen_names.h"
#include "quitter/usecase/credentials/api/credentials_database.h"
#include "quitter/usecase/credentials/login_use_case.h"
#include "quitter/usecase/credentials/setup_credentials.h"
#include "quitter/usecase/credentials/ui/apple_login_screen.h"
#include "quitter/usecase/credentials/ui/email_login_screen.h"
#include "quitter/usecase/credentials/ui/facebook_login_screen.h"
#include "quitter/usecase/credentials/ui/google_login_screen.h"
#include "quitter/usecase/credentials/ui/login_landing_screen.h"
#include "quitter/usecase/credentials/ui/login_needed_dialog.h"
#include "quitter/usecase/credentials/ui/logout_dialog.h"
#include "quitter/usecase/credentials/ui/onboarding_sign_in_screen.h"

namespace {
// The sign-in link gives "source": "signInLink"; every other opening gives none.
std::optional<LoginLandingScreenFrom> loginLandingFrom(const QVariantMap& arguments) {
  if (arguments.value(QStringLiteral("source")).toString() == QLatin1String("signInLink")) {
    return LoginLandingScreenFrom::signInDeepLink;
  }
  return std::nullopt;
}
}  // namespace

FeatureRegistration credentialsRegistration() {
  FeatureRegistration registration;
  registration.feature = QStringLiteral("credentials");
  registration.setUp = setupCredentials;
  registration.startUpLoads = {
      {"CredentialsDatabase",
       []() -> QCoro::Task<> { co_await getIt<CredentialsDatabase>()->loadCredentials(); }},
  };
  registration.startUpChores = {
      {"NickSuggestionDatabase", {}},
  };
  // Declared ahead of the feature: placeholder pages until it builds them.
  registration.screens = {
      {ScreenNames::kLoginLanding,
       {"/sign-in"},
       [](const QVariantMap& arguments) -> QWidget* {
         return new LoginLandingScreen(loginLandingFrom(arguments));
       },
       [] { return new LoginLandingScreen(std::nullopt); }},
      {ScreenNames::kOnboardingSignIn,
       {"/sign-in"},
       [](const QVariantMap& arguments) -> QWidget* {
         return new OnboardingSignInScreen(
             arguments.value(QStringLiteral("showBackButton")).toBool());
       },
       [] { return new OnboardingSignInScreen(true); },
       ScreenRegistration::GalleryData::noQuitData},
      {ScreenNames::kEmailLogin,
       {},
       [](const QVariantMap&) { return new EmailLoginScreen(getIt<LoginUseCase>()); },
       [] { return new EmailLoginScreen(getIt<LoginUseCase>()); }},
      {ScreenNames::kEmailSignUp, {}, {}, {}},
      {ScreenNames::kAppleLogin, {}, [](const QVariantMap&) { return new AppleLoginScreen(); }, {}},
      {ScreenNames::kGoogleLogin,
       {},
       [](const QVariantMap&) { return new GoogleLoginScreen(); },
       {}},
      {ScreenNames::kFacebookLogin,
       {},
       [](const QVariantMap&) { return new FacebookLoginScreen(); },
       {}},
      {ScreenNames::kSocialSignUp, {}, {}, {}},
      {ScreenNames::kRememberPassword, {}, {}, {}},
      {ScreenNames::kChooseNick, {}, {}, {}},
      {ScreenNames::kUserEmailValidated, {"/emailValidated"}, {}, {}},
  };
  registration.galleryDialogs = {
      {"LogoutDialog",
       [](QWidget* over) { runDetached(LogoutDialog::show(over), "The sign-out dialog failed"); }},
      {"LoginNeededDialog",
       [](QWidget* over) {
         runDetached(LoginNeededDialog::show(over), "The sign-in prompt failed");
       },
       ScreenRegistration::GalleryData::quitDataTenDaysOld},
  };
  return registration;
}
