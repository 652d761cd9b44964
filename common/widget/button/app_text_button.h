#pragma once

#include "common/widget/button/app_button.h"

// The theme's text button. While loading it ignores presses and shows a small indicator after
// its label.
class AppTextButton : public AppButton {
  Q_OBJECT
 public:
  AppTextButton(const QString& text, std::function<void()> onPressed, int horizontalPadding = 8,
                bool isLoading = false, QWidget* parent = nullptr);
};
