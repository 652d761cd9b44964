#pragma once

#include <functional>

#include "common/widget/button/secondary_button.h"

// The e-mail entries of the sign-in screens: the app's secondary button, as tall as the provider
// buttons beside it.
class RegularLoginButton : public SecondaryButton {
  Q_OBJECT
 public:
  RegularLoginButton(const QString& label, std::function<void()> onPressed,
                     QWidget* parent = nullptr);
};
