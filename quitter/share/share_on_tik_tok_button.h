/*
 * Presets the common share button for TikTok; the caller supplies the action.
 */
#pragma once

#include "quitter/share/base_share_button.h"

class ShareOnTikTokButton : public BaseShareButton {
  Q_OBJECT
 public:
  explicit ShareOnTikTokButton(std::function<void()> onPressed, QWidget* parent = nullptr);
};
