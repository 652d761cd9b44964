#pragma once

#include <functional>

#include "quitter/usecase/credentials/ui/social_login_button.h"

// The Google sign-in button of the sign-in screens.
class GoogleLoginButton : public SocialLoginButton {
  Q_OBJECT
 public:
  explicit GoogleLoginButton(std::function<void()> onPressed, QWidget* parent = nullptr);
};
