#pragma once

#include <functional>

#include "quitter/usecase/credentials/ui/social_login_button.h"

// The Facebook sign-in button of the sign-in screens.
class FacebookLoginButton : public SocialLoginButton {
  Q_OBJECT
 public:
  explicit FacebookLoginButton(std::function<void()> onPressed, QWidget* parent = nullptr);
};
