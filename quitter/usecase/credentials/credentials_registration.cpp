#include "quitter/usecase/credentials/credentials_registration.h"

#include "common/navigation/app_navigator.h"
#include "common/widget/autopop_screen.h"
#include "platform/detached_task.h"
#include "platform/service_registry.h"
#include "quitter/infrastructure/developer_action_names.h"
#include "quitter/notifications/payload.h"
#include "quitter/push/push_payload_types.h"
#include "quitter/router/screen_names.h"
#include "quitter/usecase/credentials/api/credentials.h"
#include "quitter/usecase/credentials/api/credentials_database.h"
#include "quitter/usecase/credentials/delete_account_use_case.h"
#include "quitter/usecase/credentials/email_sign_up_use_case.h"
#include "quitter/usecase/credentials/login_use_case.h"
#include "quitter/usecase/credentials/remember_password_use_case.h"
#include "quitter/usecase/credentials/setup_credentials.h"
#include "quitter/usecase/credentials/ui/apple_login_screen.h"
#include "quitter/usecase/credentials/ui/delete_account_dialog.h"
#include "quitter/usecase/credentials/ui/delete_account_screen.h"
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
#include "quitter/usecase/credentials/ui/prompt_password_dialog.h"
#include "quitter/usecase/credentials/ui/remember_password_screen.h"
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
  // The social sign-up as after a Facebook sign-in, with a dummy token (no real sign-in's).
  registration.developerActions = {
      {DeveloperActionNames::kLaunchSocialSignUp, [](QWidget* context) {
         runDetached(AppNavigator(context).push(
                         new SocialSignUpScreen(FacebookCredentials{QStringLiteral("abcd")})),
                     "The social sign-up failed");
       }}};
  registration.notificationKinds = {
      {PushPayloadTypes::kEmailValidated,
       [](const Payload&) { return QStringLiteral("/emailValidated"); }}};
  registration.startUpLoads = {
      {"CredentialsDatabase",
       []() -> QCoro::Task<> { co_await getIt<CredentialsDatabase>()->loadCredentials(); }},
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
      {ScreenNames::kRememberPassword,
       {},
       [](const QVariantMap& arguments) {
         return new RememberPasswordScreen(getIt<RememberPasswordUseCase>(),
                                           arguments.value("email").toString());
       },
       [] {
         return new RememberPasswordScreen(getIt<RememberPasswordUseCase>(), "sam@example.org");
       }},
      {ScreenNames::kDeleteAccount,
       {},
       [](const QVariantMap&) {
         return new DeleteAccountScreen(getIt<DeleteAccountUseCase>(),
                                        getIt<CredentialsDatabase>()->credentials());
       },
       // The gallery app has nobody signed in: a sample session with a nick stands in.
       [] {
         const Credentials sample(1, QStringLiteral("sam_quits"), true, std::nullopt,
                                  QStringLiteral("sam@example.org"), std::nullopt, std::nullopt);
         return new DeleteAccountScreen(getIt<DeleteAccountUseCase>(), sample);
       }},
  };
  registration.galleryDialogs = {
      {"LogoutDialog",
       [](QWidget* over) { runDetached(LogoutDialog::show(over), "The sign-out dialog failed"); }},
      {"LoginNeededDialog",
       [](QWidget* over) {
         runDetached(LoginNeededDialog::show(over), "The sign-in prompt failed");
       },
       ScreenRegistration::GalleryData::quitDataTenDaysOld},
      {"DeleteAccountDialog",
       [](QWidget* over) {
         runDetached(DeleteAccountDialog::show(over), "The deletion confirmation failed");
       }},
      {"PromptPasswordDialog_intro",
       [](QWidget* over) {
         runDetached(PromptPasswordDialog::show(over, true, false), "The password prompt failed");
       }},
      {"PromptPasswordDialog_retry",
       [](QWidget* over) {
         runDetached(PromptPasswordDialog::show(over, false, true), "The password prompt failed");
       }},
  };
  return registration;
}
