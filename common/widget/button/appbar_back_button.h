#pragma once

#include <functional>

#include "common/widget/button/appbar_icon_button.h"

// The app bar's back button (the back chevron on the Cupertino look, the back arrow otherwise).
// It pops the screen unless it is given an action of its own.
class AppBarBackButton : public AppBarIconButton {
  Q_OBJECT
 public:
  explicit AppBarBackButton(std::function<void()> onPressed = {},
                            std::optional<QColor> color = std::nullopt, QWidget* parent = nullptr);
};
