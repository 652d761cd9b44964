#pragma once

#include "common/widget/button/app_button.h"

// The outlined twin of PrimaryButton, as wide as it may be.
class SecondaryButton : public AppButton {
  Q_OBJECT
 public:
  SecondaryButton(const QString& text, std::function<void()> onPressed, bool isLarge = false,
                  QWidget* parent = nullptr);
};
