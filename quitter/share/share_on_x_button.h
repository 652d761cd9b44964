/*
 * Presets the common share button for X; the caller supplies the action.
 */
#pragma once

#include "quitter/share/base_share_button.h"

class ShareOnXButton : public BaseShareButton {
  Q_OBJECT
 public:
  explicit ShareOnXButton(std::function<void()> onPressed, QWidget* parent = nullptr);
};
