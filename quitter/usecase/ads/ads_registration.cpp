#include "quitter/usecase/ads/ads_registration.h"

#include "platform/detached_task.h"
#include "platform/service_registry.h"
#include "quitter/usecase/ads/ads_consent_form.h"
#include "quitter/usecase/ads/api/interstitial_ads_manager.h"
#include "quitter/usecase/ads/setup_ads.h"
#include "quitter/usecase/ads/start_ads.h"

FeatureRegistration adsRegistration() {
  FeatureRegistration registration;
  registration.feature = QStringLiteral("ads");
  registration.setUp = setupAds;
  registration.serviceStarts = {{"ads", startAds}};
  registration.resumeChores = {
      {"interstitial", [] { return getIt<InterstitialAdsManager>()->loadIfEligible(); }}};
  registration.galleryDialogs = {
      {"AdsConsentForm", [](QWidget* over) {
         runDetached([](QWidget* context) -> QCoro::Task<> {
           co_await AdsConsentForm::ask(context);
         }(over),
                     "The consent form failed");
       }}};
  return registration;
}
