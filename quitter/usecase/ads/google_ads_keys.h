#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "quitter/usecase/ads/api/banner_screen.h"

class PlatformWrapper;

// The ad unit of each placement on the platform the app runs as (build settings). Another
// platform than Android or iOS has none: the getters throw std::runtime_error.
class GoogleAdsKeys {
 public:
  explicit GoogleAdsKeys(std::shared_ptr<PlatformWrapper> platform);

  QString interstitial() const;
  QString banner(BannerScreen screen) const;

  // The devices the ad service treats as test devices, and the one the consent service does.
  static QStringList testDeviceIds();
  static QStringList consentTestDeviceIds();

 private:
  QString forPlatform(const char* android, const char* ios) const;

  std::shared_ptr<PlatformWrapper> m_platform;
};
