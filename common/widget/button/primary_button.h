#pragma once

#include "common/widget/button/app_button.h"

// The big call to action: a filled pill as wide as it may be. While loading it keeps its size,
// hides its label under a white indicator and cannot be pressed.
class PrimaryButton : public AppButton {
  Q_OBJECT
 public:
  PrimaryButton(const QString& text, std::function<void()> onPressed, bool isLarge = false,
                bool isLoading = false, QWidget* parent = nullptr);
};
