#include "quitter/usecase/ads/google_ads_keys.h"

#include <stdexcept>

#include "common/infrastructure/platform/platform_wrapper.h"
#include "quitter/usecase/ads/ads_settings.h"

GoogleAdsKeys::GoogleAdsKeys(std::shared_ptr<PlatformWrapper> platform)
    : m_platform(std::move(platform)) {}

QString GoogleAdsKeys::forPlatform(const char* android, const char* ios) const {
  if (m_platform->isAndroid()) return QString::fromUtf8(android);
  if (m_platform->isIOS()) return QString::fromUtf8(ios);
  throw std::runtime_error("Unsupported platform");
}

QString GoogleAdsKeys::interstitial() const {
  return forPlatform(AdsSettings::kInterstitialAndroid, AdsSettings::kInterstitialIos);
}

QString GoogleAdsKeys::banner(BannerScreen screen) const {
  switch (screen) {
    case BannerScreen::achievements:
      return forPlatform(AdsSettings::kAchievementsBannerAndroid,
                         AdsSettings::kAchievementsBannerIos);
    case BannerScreen::community:
      return forPlatform(AdsSettings::kCommunityBannerAndroid, AdsSettings::kCommunityBannerIos);
    case BannerScreen::calmBreathe:
      break;
  }
  return forPlatform(AdsSettings::kCalmBreatheBannerAndroid, AdsSettings::kCalmBreatheBannerIos);
}

QStringList GoogleAdsKeys::testDeviceIds() {
  return QString::fromUtf8(AdsSettings::kTestDeviceIds).split(',', Qt::SkipEmptyParts);
}

QStringList GoogleAdsKeys::consentTestDeviceIds() {
  return QString::fromUtf8(AdsSettings::kConsentTestDeviceIds).split(',', Qt::SkipEmptyParts);
}
