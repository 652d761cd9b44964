#pragma once

#include "common/widget/detail_countdown/share_controls.h"

// The share buttons the completed countdown offers, by the cached installed social apps.
class AppShareControls : public ShareControls {
 public:
  bool isInstalled(SocialApp app) const override;
  QWidget* createShareButton(SocialApp app, std::function<void()> onShare) const override;
  QWidget* createShareToSystemButton(std::function<void()> onShare) const override;
};
