#pragma once

#include <QCoro/QCoroTask>
#include <functional>
#include <vector>

#include "common/navigation/app_navigator.h"
#include "platform/social_sign_in.h"

class PlatformWrapper;
class QWidget;
class SocialLoginButton;

// The sign-in providers as every screen that lists them shows them: on iOS Apple then Google,
// elsewhere Google then Apple; then Facebook.
class SocialLoginProviders {
 public:
  using Provider = SocialSignIn::Provider;

  static std::vector<Provider> inOrder(const PlatformWrapper& platform);
  // The order for the registry's platform.
  static std::vector<Provider> inOrder();

  // The provider's own button (`AppleLoginButton`, ...).
  static SocialLoginButton* button(Provider provider, std::function<void()> onPressed);
  // Every provider's button in the registry platform's order; a press runs `onPressed` with it.
  static std::vector<SocialLoginButton*> buttons(
      const std::function<void(Provider)>& onPressed);

  // Pushes the provider's sign-in screen over `context`; completes with how it closed.
  static QCoro::Task<AppNavigator::MaybeResult> openLoginScreen(QWidget* context,
                                                                Provider provider);
};
