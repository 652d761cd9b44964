/*
 * Passes opaque black, TikTok's icon and the caller's action to BaseShareButton, and sets the
 * object name by which the button can be found.
 */
#include "quitter/share/share_on_tik_tok_button.h"

#include "quitter/share/share_network_icon.h"

ShareOnTikTokButton::ShareOnTikTokButton(std::function<void()> onPressed, QWidget* parent)
    : BaseShareButton(QColor::fromRgba(0xFF000000),
                      shareNetworkIcon("packages/common/assets/social/tiktok.svg"),
                      std::move(onPressed), parent) {
  setObjectName("share_on_tiktok_button");
}

#include "moc_share_on_tik_tok_button.cpp"
