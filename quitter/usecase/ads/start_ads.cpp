/*
 * Runs the ad service's start as one coroutine whose last step marks ads available, after the test
 * devices and the muting are in place. An exception from initialization ends it before any of
 * these steps.
 */
#include "quitter/usecase/ads/start_ads.h"

#include "platform/mobile_ads.h"
#include "platform/service_registry.h"
#include "quitter/data/current_quitter.h"
#include "quitter/data/quitter.h"
#include "quitter/usecase/ads/ads_availability_repository.h"
#include "quitter/usecase/ads/ads_log.h"
#include "quitter/usecase/ads/api/interstitial_ads_manager.h"
#include "quitter/usecase/ads/google_ads_keys.h"

QCoro::Task<> startAds() {
  const auto ads = getIt<MobileAds>();
  try {
    co_await ads->initialize();
  } catch (const std::exception& failure) {
    qCWarning(lcAds) << "Ads initialization failed:" << failure.what();
    co_return;
  }
  ads->setTestDeviceIds(GoogleAdsKeys::testDeviceIds());
  // The quit data is tested first, so without it the interstitial manager is not even resolved.
  if (currentQuitter() && getIt<InterstitialAdsManager>()->interstitialShouldBeDisplayed()) {
    ads->setAppMuted(true);
  }
  getIt<AdsAvailabilityRepository>()->setAvailable();
}
