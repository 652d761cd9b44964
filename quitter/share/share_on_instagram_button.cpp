/*
 * Passes a gradient brush, the network's icon and the caller's action to BaseShareButton, where
 * the other networks' buttons pass a single colour.
 */
#include "quitter/share/share_on_instagram_button.h"

#include <QLinearGradient>

#include "quitter/share/share_network_icon.h"

namespace {
// The network's warm gradient, from the bottom-left corner to the top-right one.
QBrush instagramBackground() {
  // The points are in button pixels and y grows downwards: with a size of 40 the gradient runs
  // from (0, 40) to (40, 0). The stops below are fractions of that diagonal.
  QLinearGradient gradient(0, BaseShareButton::kSize, BaseShareButton::kSize, 0);
  gradient.setColorAt(0.0, QColor(0xFF, 0xD5, 0x21));
  gradient.setColorAt(0.35, QColor(0xF5, 0x0F, 0x3C));
  gradient.setColorAt(0.7, QColor(0xC1, 0x35, 0x84));
  gradient.setColorAt(1.0, QColor(0x58, 0x51, 0xDB));
  return QBrush(gradient);
}
}  // namespace

ShareOnInstagramButton::ShareOnInstagramButton(std::function<void()> onPressed, QWidget* parent)
    : BaseShareButton(instagramBackground(),
                      shareNetworkIcon("packages/common/assets/social/instagram.svg"),
                      std::move(onPressed), parent) {
  setObjectName("share_on_instagram_button");
}

#include "moc_share_on_instagram_button.cpp"
