#pragma once

#include <functional>
#include <memory>

class QWidget;

// What the completed countdown needs from the app shell: which social apps are installed and
// their round share buttons. While none is registered no app counts as installed.
class ShareControls {
 public:
  enum class SocialApp { instagram, x, facebook, tikTok };

  virtual ~ShareControls() = default;

  virtual bool isInstalled(SocialApp app) const = 0;
  // The app's round share button, calling `onShare` when tapped.
  virtual QWidget* createShareButton(SocialApp app, std::function<void()> onShare) const = 0;
  // The round button of the system's share sheet.
  virtual QWidget* createShareToSystemButton(std::function<void()> onShare) const = 0;

  // The registered controls, or null.
  static std::shared_ptr<ShareControls> registered();
};
