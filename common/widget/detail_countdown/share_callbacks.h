#pragma once

#include <functional>

// The share actions of a detail screen's footer.
struct ShareCallbacks {
  std::function<void()> onShare;
  std::function<void()> onShareLongPress;
  std::function<void()> onShareOnX;
  std::function<void()> onShareOnInstagram;
  std::function<void()> onShareOnFacebook;
  std::function<void()> onShareOnTikTok;
};
