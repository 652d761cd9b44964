#pragma once

#include "common/widget/button/appbar_icon_button.h"

// The app bar's close button: it always pops the screen. On the Cupertino look it shows the
// back chevron.
class AppBarCloseButton : public AppBarIconButton {
  Q_OBJECT
 public:
  explicit AppBarCloseButton(std::optional<QColor> color = std::nullopt, QWidget* parent = nullptr);
};
