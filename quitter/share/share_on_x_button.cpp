/*
 * Passes a black background, the network's icon and the caller's action to BaseShareButton.
 */
#include "quitter/share/share_on_x_button.h"

#include "quitter/share/share_network_icon.h"

// The alpha of 0xDD is 221 of 255, so this black is about 87% opaque.
ShareOnXButton::ShareOnXButton(std::function<void()> onPressed, QWidget* parent)
    : BaseShareButton(QColor::fromRgba(0xDD000000),
                      shareNetworkIcon("packages/common/assets/social/x.svg"),
                      std::move(onPressed), parent) {
  setObjectName("share_on_x_button");
}

#include "moc_share_on_x_button.cpp"
