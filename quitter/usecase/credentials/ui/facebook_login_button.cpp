/*
 * Ties the common social button to the Facebook provider and passes on the press handler.
 */
#include "quitter/usecase/credentials/ui/facebook_login_button.h"

FacebookLoginButton::FacebookLoginButton(std::function<void()> onPressed, QWidget* parent)
    : SocialLoginButton(SocialSignIn::Provider::facebook, parent) {
  setOnPressed(std::move(onPressed));
}

#include "moc_facebook_login_button.cpp"
