#pragma once

#include <QDateTime>
#include <memory>
#include <optional>

#include "quitter/usecase/ads/ads_remote_config.h"
#include "quitter/usecase/ads/api/interstitial_ads_manager.h"
#include "quitter/usecase/ads/interstitial_ads_database.h"

class AdsAvailabilityRepository;
class AppRunTracker;
class GoogleAdsKeys;
class InterstitialAd;
class MobileAds;
class TimeProvider;

// The interstitials of the whole process: a warm-up of some days after the first run, a cap
// window after each shown ad in which none loads, and an expiry of a loaded ad left unshown.
// Every step of the funnel goes to analytics.
class RationedInterstitialAdsManager : public InterstitialAdsManager {
 public:
  struct Services {
    std::shared_ptr<MobileAds> ads;
    std::shared_ptr<AdsAvailabilityRepository> availability;
    std::shared_ptr<GoogleAdsKeys> keys;
    std::shared_ptr<AppRunTracker> runs;
    std::shared_ptr<TimeProvider> clock;
  };

  RationedInterstitialAdsManager(Services services, InterstitialAdsDatabase database,
                                 AdsRemoteConfig remoteConfig);
  ~RationedInterstitialAdsManager() override;

  bool interstitialShouldBeDisplayed() const override;
  QCoro::Task<> loadIfEligible() override;
  QCoro::Task<> showAdIfPossible() override;
  QCoro::Task<> load();

  bool hasCachedAd() const { return m_cachedAd != nullptr; }

 private:
  // Whole minutes from `since` to now.
  qint64 minutesSince(const QDateTime& since) const;
  bool cachedAdExpired() const;
  void discardCachedAd(const char* source);
  void attachCallbacks(InterstitialAd& ad);
  // The shown ad is let go once it closed or failed.
  void releaseShownAd();

  Services m_services;
  InterstitialAdsDatabase m_database;
  AdsRemoteConfig m_remoteConfig;
  std::shared_ptr<InterstitialAd> m_cachedAd;
  std::optional<QDateTime> m_loadTime;
  std::shared_ptr<InterstitialAd> m_shownAd;
  bool m_loading = false;
};
