#include "quitter/usecase/credentials/setup_credentials.h"

#include "common/infrastructure/http/velmora_api_client.h"
#include "platform/preference_store.h"
#include "platform/secure_store.h"
#include "platform/service_registry.h"
#include "platform/time_provider.h"
#include "quitter/data/quitter_database.h"
#include "quitter/infrastructure/user_avatar_database.h"
#include "quitter/usecase/credentials/after_login_calls.h"
#include "quitter/usecase/credentials/api/account_sign_out.h"
#include "quitter/usecase/credentials/api/credentials_database.h"
#include "quitter/usecase/credentials/api/load_private_profile_api_call.h"
#include "quitter/usecase/credentials/api/login_needed_prompt.h"
#include "quitter/usecase/credentials/api/session_hooks.h"
#include "quitter/usecase/credentials/api/update_user_use_case.h"
#include "quitter/usecase/credentials/create_new_local_quitter_if_empty_use_case.h"
#include "quitter/usecase/credentials/credentials_assets.h"
#include "quitter/usecase/credentials/data/delete_account_api_call.h"
#include "quitter/usecase/credentials/data/email_sign_up_api_call.h"
#include "quitter/usecase/credentials/data/login_with_apple_api_call.h"
#include "quitter/usecase/credentials/data/login_with_facebook_api_call.h"
#include "quitter/usecase/credentials/data/login_with_google_api_call.h"
#include "quitter/usecase/credentials/data/logout_api_call.h"
#include "quitter/usecase/credentials/data/password_login_api_call.h"
#include "quitter/usecase/credentials/data/remember_password_api_call.h"
#include "quitter/usecase/credentials/data/sign_up_with_apple_api_call.h"
#include "quitter/usecase/credentials/data/sign_up_with_facebook_api_call.h"
#include "quitter/usecase/credentials/data/sign_up_with_google_api_call.h"
#include "quitter/usecase/credentials/delete_account_use_case.h"
#include "quitter/usecase/credentials/email_sign_up_use_case.h"
#include "quitter/usecase/credentials/login_use_case.h"
#include "quitter/usecase/credentials/login_with_apple_use_case.h"
#include "quitter/usecase/credentials/login_with_facebook_use_case.h"
#include "quitter/usecase/credentials/login_with_google_use_case.h"
#include "quitter/usecase/credentials/logout_use_case.h"
#include "quitter/usecase/credentials/remember_password_use_case.h"
#include "quitter/usecase/credentials/sign_up_with_apple_use_case.h"
#include "quitter/usecase/credentials/sign_up_with_facebook_use_case.h"
#include "quitter/usecase/credentials/sign_up_with_google_use_case.h"
#include "quitter/usecase/credentials/ui/login_needed_dialog.h"
#include "quitter/usecase/credentials/ui/login_page.h"
#include "quitter/usecase/credentials/ui/logout_dialog.h"

namespace {

SignInSession signInSession() {
  return SignInSession(std::make_shared<AfterLoginCalls>(
      getIt<CredentialsDatabase>(),
      std::make_shared<CreateNewLocalQuitterIfEmptyUseCase>(std::make_shared<QuitterDatabase>(),
                                                            getIt<TimeProvider>()),
      getIt<SessionHooks>()));
}

}  // namespace

void setupCredentials() {
  initCredentialsAssets();
  auto& registry = ServiceRegistry::instance();
  registry.registerLazySingleton<CredentialsDatabase>([] {
    return std::make_shared<CredentialsDatabase>(getIt<PreferenceStore>(), getIt<SecureStore>());
  });
  registry.registerAlias<SessionProvider, CredentialsDatabase>();
  registry.getOrRegister<SessionHooks>();
  registry.registerFactory<UpdateUserUseCase>([] {
    return std::make_shared<UpdateUserUseCase>(
        std::make_shared<LoadPrivateProfileApiCall>(getIt<VelmoraApiClient>()),
        getIt<CredentialsDatabase>(), getIt<UserAvatarDatabase>());
  });
  registry.registerFactory<DeleteAccountApiCall>(
      [] { return std::make_shared<DeleteAccountApiCall>(getIt<VelmoraApiClient>()); });
  registry.registerFactory<LogoutUseCase>([] {
    return std::make_shared<LogoutUseCase>(
        std::make_shared<LogoutApiCall>(getIt<VelmoraApiClient>()), getIt<CredentialsDatabase>(),
        getIt<SessionHooks>());
  });
  registry.registerFactory<AccountSignOut>([] {
    return std::make_shared<AccountSignOut>(
        [](QWidget* context) { return LogoutDialog::show(context); },
        []() -> QCoro::Task<> { co_await getIt<LogoutUseCase>()->launch(true); });
  });
  registry.registerFactory<LoginNeededPrompt>([] {
    return std::make_shared<LoginNeededPrompt>(
        [](QWidget* context) { return LoginNeededDialog::show(context); });
  });
  registry.registerFactory<DeleteAccountUseCase>([] {
    return std::make_shared<DeleteAccountUseCase>(getIt<DeleteAccountApiCall>(),
                                                  getIt<LogoutUseCase>());
  });
  registry.registerFactory<RememberPasswordUseCase>([] {
    return std::make_shared<RememberPasswordUseCase>(
        std::make_shared<RememberPasswordApiCall>(getIt<VelmoraApiClient>()));
  });
  registry.registerFactory<EmailSignUpUseCase>([] {
    return std::make_shared<EmailSignUpUseCase>(
        std::make_shared<EmailSignUpApiCall>(getIt<VelmoraApiClient>()), signInSession());
  });
  registry.registerFactory<SignUpWithAppleUseCase>([] {
    return std::make_shared<SignUpWithAppleUseCase>(
        std::make_shared<SignUpWithAppleApiCall>(getIt<VelmoraApiClient>()), signInSession());
  });
  registry.registerFactory<SignUpWithGoogleUseCase>([] {
    return std::make_shared<SignUpWithGoogleUseCase>(
        std::make_shared<SignUpWithGoogleApiCall>(getIt<VelmoraApiClient>()), signInSession());
  });
  registry.registerFactory<SignUpWithFacebookUseCase>([] {
    return std::make_shared<SignUpWithFacebookUseCase>(
        std::make_shared<SignUpWithFacebookApiCall>(getIt<VelmoraApiClient>()), signInSession());
  });
  registry.registerFactory<LoginUseCase>([] {
    return std::make_shared<LoginUseCase>(
        std::make_shared<PasswordLoginApiCall>(getIt<VelmoraApiClient>()), signInSession(),
        getIt<UserAvatarDatabase>());
  });
  registry.registerFactory<LoginWithAppleUseCase>([] {
    return std::make_shared<LoginWithAppleUseCase>(
        std::make_shared<LoginWithAppleApiCall>(getIt<VelmoraApiClient>()), signInSession());
  });
  registry.registerFactory<LoginWithGoogleUseCase>([] {
    return std::make_shared<LoginWithGoogleUseCase>(
        std::make_shared<LoginWithGoogleApiCall>(getIt<VelmoraApiClient>()), signInSession());
  });
  registry.registerFactory<LoginWithFacebookUseCase>([] {
    return std::make_shared<LoginWithFacebookUseCase>(
        std::make_shared<LoginWithFacebookApiCall>(getIt<VelmoraApiClient>()), signInSession());
  });
  LoginPage::registerAsOnboardingAccountPage();
}
