#pragma once

#include "common/widget/button/app_button.h"

// A filled pill without elevation that also reacts to a long press.
class AppFlatButton : public AppButton {
  Q_OBJECT
 public:
  AppFlatButton(std::function<void()> onPressed, std::function<void()> onLongPress,
                const QString& text, int horizontalPadding = 8, QWidget* parent = nullptr);
};
