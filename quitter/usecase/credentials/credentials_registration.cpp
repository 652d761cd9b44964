#include "quitter/usecase/credentials/credentials_registration.h"

#include "common/widget/autopop_screen.h"
#include "platform/detached_task.h"
#include "platform/service_registry.h"
#include "quitter/router/screen_names.h"
#include "quitter/usecase/credentials/api/credentials_database.h"
#include "quitter/usecase/credentials/email_sign_up_use_case.h"
#include "quitter/usecase/credentials/login_use_case.h"
#include "quitter/usecase/credentials/setup_credentials.h"
#include "quitter/usecase/credentials/ui/apple_login_screen.h"
#include "quitter/usecase/credentials/ui/email_login_screen.h"
#include "quitter/usecase/credentials/ui/email_sign_up_screen.h"
#include "quitter/usecase/credentials/ui/facebook_login_screen.h"
#include "quitter/usecase/credentials/ui/google_login_screen.h"
#include "quitter/usecase/credentials/ui/legal/legal_document_screen.h"
#include "quitter/usecase/credentials/ui/legal/legal_documents.h"
#include "quitter/usecase/credentials/ui/login_landing_screen.h"
#include "quitter/usecase/credentials/ui/login_needed_dialog.h"
#include "quitter/usecase/credentials/ui/logout_dialog.h"
#include "quitter/usecase/credentials/ui/onboarding_sign_in_screen.h"
#include "quitter/usecase/credentials/ui/social_sign_up_screen.h"

namespace {

// The sign-in link gives "source": "signInLink"; every other opening gives none.
std::optional<LoginLandingScreenFrom> loginLandingFrom(const QVariantMap& arguments) {
  if (arguments.value(QStringLiteral("source")).toString() == QLatin1String("signInLink")) {
    return LoginLandingScreenFrom::signInDeepLink;
  }
  return std::nullopt;
}

// The document named by the "document" argument ("eula" or "privacypolicy"); a route naming
// none closes at once.
QWidget* legalDocumentScreenFor(const QVariantMap& arguments) {
  const std::optional<QList<LegalBlock>> blocks =
      LegalDocuments::byPath(arguments.value("document").toString());
  if (!blocks) return new AutoPopScreen();
  return new LegalDocumentScreen(*blocks);
}

// Without the provider's record there is nothing to sign up with: the route closes at once.
QWidget* socialSignUpScreenFor(const QVariantMap& arguments) {
  const QVariant credentials = arguments.value("credentials");
  if (credentials.metaType() != QMetaType::fromType<SocialCredentials>()) {
    return new AutoPopScreen();
  }
  return new SocialSignUpScreen(credentials.value<SocialCredentials>());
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
      {ScreenNames::kEmailSignUp,
       {},
       [](const QVariantMap&) { return new EmailSignUpScreen(getIt<EmailSignUpUseCase>()); },
       {}},
      {ScreenNames::kAppleLogin, {}, [](const QVariantMap&) { return new AppleLoginScreen(); }, {}},
      {ScreenNames::kGoogleLogin,
       {},
       [](const QVariantMap&) { return new GoogleLoginScreen(); },
       {}},
      {ScreenNames::kFacebookLogin,
       {},
       [](const QVariantMap&) { return new FacebookLoginScreen(); },
       {}},
      {ScreenNames::kSocialSignUp,
       {},
       socialSignUpScreenFor,
       [] { return new SocialSignUpScreen(GoogleCredentials{"sample-google-id-token"}); }},
      {ScreenNames::kLegalDocument,
       {},
       legalDocumentScreenFor,
       [] { return new LegalDocumentScreen(LegalDocuments::termsOfService()); }},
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
