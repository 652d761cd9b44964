#pragma once

#include <QWidget>
#include <functional>

#include "platform/service_registry.h"
#include "quitter/usecase/ads/api/banner_screen.h"

// Makes the banner ad of a screen, placed at its bottom (a scaffold's bottom bar); registered by
// the ads feature. The view decides by itself whether it shows an ad and takes no space without
// one.
class BannerAdViewFactory {
 public:
  using Make = std::function<QWidget*(BannerScreen screen)>;
  explicit BannerAdViewFactory(Make make) : m_make(std::move(make)) {}

  QWidget* create(BannerScreen screen) const { return m_make(screen); }

  // The registered factory's banner; none where the ads are not registered (a screen's own
  // tests).
  static QWidget* createIfRegistered(BannerScreen screen) {
    if (!ServiceRegistry::instance().isRegistered<BannerAdViewFactory>()) return nullptr;
    return getIt<BannerAdViewFactory>()->create(screen);
  }

 private:
  Make m_make;
};
