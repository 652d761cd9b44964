/*
 * Presets the common share button for Instagram; the caller supplies the action.
 */
#pragma once

#include "quitter/share/base_share_button.h"

class ShareOnInstagramButton : public BaseShareButton {
  Q_OBJECT
 public:
  explicit ShareOnInstagramButton(std::function<void()> onPressed, QWidget* parent = nullptr);
};
