/*
 * Maps each sign-in provider to its position in the list, its button and its login screen.
 * buttons() takes the order from inOrder() and builds each entry through button(), so the platform
 * decides only the order and never which providers appear. openLoginScreen() is separate: it turns
 * the provider into a screen name and pushes the page made for it.
 */
#include "quitter/usecase/credentials/ui/social_login_providers.h"

#include "common/infrastructure/platform/platform_wrapper.h"
#include "platform/service_registry.h"
#include "quitter/router/app_screens.h"
#include "quitter/router/screen_names.h"
#include "quitter/usecase/credentials/ui/apple_login_button.h"
#include "quitter/usecase/credentials/ui/facebook_login_button.h"
#include "quitter/usecase/credentials/ui/google_login_button.h"

std::vector<SocialLoginProviders::Provider> SocialLoginProviders::inOrder(
    const PlatformWrapper& platform) {
  if (platform.isIOS()) return {Provider::apple, Provider::google, Provider::facebook};
  return {Provider::google, Provider::apple, Provider::facebook};
}

std::vector<SocialLoginProviders::Provider> SocialLoginProviders::inOrder() {
  return inOrder(*getIt<PlatformWrapper>());
}

// The button is created without a parent, so the caller has to put it into a layout or parent that
// will delete it. A value outside the three enumerators gives nullptr.
SocialLoginButton* SocialLoginProviders::button(Provider provider,
                                                std::function<void()> onPressed) {
  switch (provider) {
    case Provider::apple:
      return new AppleLoginButton(std::move(onPressed));
    case Provider::google:
      return new GoogleLoginButton(std::move(onPressed));
    case Provider::facebook:
      return new FacebookLoginButton(std::move(onPressed));
  }
  return nullptr;
}

std::vector<SocialLoginButton*> SocialLoginProviders::buttons(
    const std::function<void(Provider)>& onPressed) {
  std::vector<SocialLoginButton*> made;
  for (const Provider provider : inOrder()) {
    // The closure copies both `onPressed` and the provider, because the button outlives this call
    // and the reference parameter may not.
    made.push_back(button(provider, [onPressed, provider] { onPressed(provider); }));
  }
  return made;
}

QCoro::Task<AppNavigator::MaybeResult> SocialLoginProviders::openLoginScreen(QWidget* context,
                                                                             Provider provider) {
  // The name serves twice below, as the route to build and as the second argument of create().
  QString screen;
  switch (provider) {
    case Provider::apple:
      screen = ScreenNames::kAppleLogin;
      break;
    case Provider::google:
      screen = ScreenNames::kGoogleLogin;
      break;
    case Provider::facebook:
      screen = ScreenNames::kFacebookLogin;
      break;
  }
  // Made through the route table so that each provider screen has one place that builds it;
  // made before the await, which must not hold the braced target (g++ 12).
  QWidget* page = AppScreens::create({screen, {}}, screen);
  co_return co_await AppNavigator(context).push(page);
}
