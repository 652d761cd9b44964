#pragma once

#include <functional>

#include "quitter/usecase/credentials/ui/social_login_button.h"

// The Apple sign-in button of the sign-in screens.
class AppleLoginButton : public SocialLoginButton {
  Q_OBJECT
 public:
  explicit AppleLoginButton(std::function<void()> onPressed, QWidget* parent = nullptr);
};
