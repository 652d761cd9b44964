/*
 * Presets the common share button for Facebook; the caller supplies the action.
 */
#pragma once

#include "quitter/share/base_share_button.h"

class ShareOnFacebookButton : public BaseShareButton {
  Q_OBJECT
 public:
  explicit ShareOnFacebookButton(std::function<void()> onPressed, QWidget* parent = nullptr);
};
