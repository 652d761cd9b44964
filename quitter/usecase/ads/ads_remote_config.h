#pragma once

#include <memory>

class FirebaseRemoteConfigWrapper;

// The remote numbers that time the ads.
class AdsRemoteConfig {
 public:
  explicit AdsRemoteConfig(std::shared_ptr<FirebaseRemoteConfigWrapper> wrapper);

  int daysUntilFirstInterstitialAd() const;
  int interstitialCapMinutes() const;
  int interstitialExpirationMinutes() const;
  int daysUntilShowConsentForm() const;

 private:
  std::shared_ptr<FirebaseRemoteConfigWrapper> m_wrapper;
};
