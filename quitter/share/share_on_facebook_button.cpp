/*
 * Passes Facebook's opaque blue, its icon and the caller's action to BaseShareButton, and sets the
 * object name by which the button can be found.
 */
#include "quitter/share/share_on_facebook_button.h"

#include "quitter/share/share_network_icon.h"

ShareOnFacebookButton::ShareOnFacebookButton(std::function<void()> onPressed, QWidget* parent)
    : BaseShareButton(QColor::fromRgba(0xFF1877F2),
                      shareNetworkIcon("packages/common/assets/social/facebook.svg"),
                      std::move(onPressed), parent) {
  setObjectName("share_on_facebook_button");
}

#include "moc_share_on_facebook_button.cpp"
