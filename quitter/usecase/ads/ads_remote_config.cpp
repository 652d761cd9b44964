#include "quitter/usecase/ads/ads_remote_config.h"

#include "quitter/remote_config/firebase_remote_config_wrapper.h"

AdsRemoteConfig::AdsRemoteConfig(std::shared_ptr<FirebaseRemoteConfigWrapper> wrapper)
    : m_wrapper(std::move(wrapper)) {}

int AdsRemoteConfig::daysUntilFirstInterstitialAd() const {
  return m_wrapper->getDaysUntilFirstInterstitialAd();
}

int AdsRemoteConfig::interstitialCapMinutes() const {
  return m_wrapper->getInterstitialCapMinutes();
}

int AdsRemoteConfig::interstitialExpirationMinutes() const {
  return m_wrapper->getInterstitialExpirationMinutes();
}

int AdsRemoteConfig::daysUntilShowConsentForm() const {
  return m_wrapper->getDaysUntilShowConsentForm();
}
