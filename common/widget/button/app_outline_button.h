#pragma once

#include "common/widget/button/app_button.h"

// The theme's outlined button in two sizes.
class AppOutlineButton : public AppButton {
  Q_OBJECT
 public:
  AppOutlineButton(const QString& text, std::function<void()> onPressed, bool isSmall = false,
                   QWidget* parent = nullptr);
};
