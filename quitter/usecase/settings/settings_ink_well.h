#pragma once

#include <functional>

#include "common/widget/button/rounded_ink_well.h"

// A full-width settings row that runs its action on a tap, or on Enter or Space once the keyboard
// has moved to it; square corners, the theme's wash while hovered or pressed.
class SettingsInkWell : public RoundedInkWell {
  Q_OBJECT
 public:
  SettingsInkWell(QWidget* child, std::function<void()> onTap, QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  std::function<void()> m_onTap;
};
