#include "quitter/usecase/credentials/ui/apple_login_button.h"

AppleLoginButton::AppleLoginButton(std::function<void()> onPressed, QWidget* parent)
    : SocialLoginButton(SocialSignIn::Provider::apple, parent) {
  setOnPressed(std::move(onPressed));
}

#include "moc_apple_login_button.cpp"
