#pragma once

#include <QWidget>
#include <functional>

#include "quitter/usecase/ads/api/banner_screen.h"

// Makes the banner ad of a screen, placed at its bottom; registered by the ads feature. The view
// decides by itself whether it shows an ad and takes no space without one.
class BannerAdViewFactory {
 public:
  using Make = std::function<QWidget*(BannerScreen screen)>;
  explicit BannerAdViewFactory(Make make) : m_make(std::move(make)) {}

  QWidget* create(BannerScreen screen) const { return m_make(screen); }

 private:
  Make m_make;
};
