#pragma once

#include "common/widget/button/app_button.h"

// The theme's filled button with its label padded left and right.
class AppElevatedButton : public AppButton {
  Q_OBJECT
 public:
  AppElevatedButton(const QString& text, std::function<void()> onPressed, int horizontalPadding = 8,
                    QWidget* parent = nullptr);
};
