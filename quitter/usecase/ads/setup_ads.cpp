/*
 * Fills the service registry with the ads feature's factories. Dependencies are resolved by getIt
 * inside the lambdas, so they are looked up when a service is built and not while setupAds runs.
 * The availability repository is registered once and shared: the start-up step marks it available,
 * and the interstitial manager receives the same object.
 */
#include "quitter/usecase/ads/setup_ads.h"

#include "common/infrastructure/platform/platform_wrapper.h"
#include "platform/consent_information.h"
#include "platform/mobile_ads.h"
#include "platform/service_registry.h"
#include "platform/time_provider.h"
#include "quitter/infrastructure/app_run_tracker.h"
#include "quitter/remote_config/firebase_remote_config_wrapper.h"
#include "quitter/usecase/ads/ads_availability_repository.h"
#include "quitter/usecase/ads/api/banner_ad_view_factory.h"
#include "quitter/usecase/ads/banner_ad_view.h"
#include "quitter/usecase/ads/google_ads_keys.h"
#include "quitter/usecase/ads/rationed_interstitial_ads_manager.h"
#include "quitter/usecase/ads/stored_ads_consent_manager.h"

void setupAds() {
  ServiceRegistry& registry = ServiceRegistry::instance();
  registry.registerLazySingleton<AdsAvailabilityRepository>(
      [] { return std::make_shared<AdsAvailabilityRepository>(); });
  registry.registerLazySingleton<GoogleAdsKeys>(
      [] { return std::make_shared<GoogleAdsKeys>(getIt<PlatformWrapper>()); });
  // One manager holds the process's interstitial.
  registry.registerLazySingleton<InterstitialAdsManager>([] {
    // The run tracker and the remote config are built for this manager alone; the state they share
    // with the consent manager comes through the registry's services.
    return std::make_shared<RationedInterstitialAdsManager>(
        RationedInterstitialAdsManager::Services{
            getIt<MobileAds>(), getIt<AdsAvailabilityRepository>(), getIt<GoogleAdsKeys>(),
            std::make_shared<AppRunTracker>(), getIt<TimeProvider>()},
        InterstitialAdsDatabase(getIt<PreferenceStore>(), getIt<TimeProvider>()),
        AdsRemoteConfig(getIt<FirebaseRemoteConfigWrapper>()));
  });
  registry.registerLazySingleton<AdsConsentManager>([] {
    // The manager's coroutines call shared_from_this(), so it has to be owned by a shared_ptr;
    // make_shared provides that.
    return std::make_shared<StoredAdsConsentManager>(
        getIt<ConsentInformation>(), std::make_shared<AppRunTracker>(),
        AdsRemoteConfig(getIt<FirebaseRemoteConfigWrapper>()));
  });
  registry.registerFactory<BannerAdViewFactory>([] {
    // The view is created without a parent and handed out as a raw pointer, so the receiver has to
    // take ownership.
    return std::make_shared<BannerAdViewFactory>(
        [](BannerScreen screen) -> QWidget* { return new BannerAdView(screen); });
  });
}
