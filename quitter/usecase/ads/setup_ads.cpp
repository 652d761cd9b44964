#include "quitter/usecase/ads/setup_ads.h"

#include "platform/service_registry.h"
#include "quitter/usecase/ads/api/ads_consent_manager.h"
#include "quitter/usecase/ads/api/app_store_rating_manager.h"
#include "quitter/usecase/ads/api/interstitial_ads_manager.h"

void setupAds() {
  ServiceRegistry& registry = ServiceRegistry::instance();
  registry.registerLazySingleton<InterstitialAdsManager>(
      [] { return std::make_shared<InterstitialAdsManager>(); });
  registry.registerFactory<AdsConsentManager>([] { return std::make_shared<AdsConsentManager>(); });
  registry.registerFactory<AppStoreRatingManager>(
      [] { return std::make_shared<AppStoreRatingManager>(); });
}
