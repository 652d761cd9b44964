/*
 * Ties the common social button to the Google provider with the given press handler.
 */
#include "quitter/usecase/credentials/ui/google_login_button.h"

GoogleLoginButton::GoogleLoginButton(std::function<void()> onPressed, QWidget* parent)
    : SocialLoginButton(SocialSignIn::Provider::google, parent) {
  setOnPressed(std::move(onPressed));
}

#include "moc_google_login_button.cpp"
