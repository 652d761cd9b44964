#pragma once

#include <QPointer>
#include <chrono>
#include <functional>

#include "common/widget/localized_widget.h"
#include "quitter/notifications/notification_permission_banner_context.h"

class AppTopBanner;
class QVariantAnimation;

// The slim banner that invites the user to allow notifications. Showing and hiding it grows and
// shrinks its height from the top (250 ms, ease-in-out), clipping the banner meanwhile; hidden,
// it takes no room.
class NotificationPermissionBanner : public LocalizedWidget {
  Q_OBJECT
 public:
  static constexpr std::chrono::milliseconds kSizeDuration{250};
  static constexpr char32_t kIcon = 0xF237;

  NotificationPermissionBanner(NotificationPermissionBannerContext context,
                               std::function<void()> onAllow, std::function<void()> onClose,
                               QWidget* parent = nullptr);

  void setBannerVisible(bool visible);
  bool isBannerVisible() const { return m_visible; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;

 protected:
  void retranslate(const AppLocalizations& texts) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  int bannerHeightFor(int width) const;
  void placeBanner();

  NotificationPermissionBannerContext m_context;
  std::function<void()> m_onAllow;
  std::function<void()> m_onClose;
  QPointer<AppTopBanner> m_banner;
  QVariantAnimation* m_animation;
  // The share of the banner's height shown: 0 hidden, 1 whole.
  double m_shown = 0.0;
  bool m_visible = false;
};
