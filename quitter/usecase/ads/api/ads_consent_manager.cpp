#include "quitter/usecase/ads/api/ads_consent_manager.h"

QCoro::Task<> AdsConsentManager::showConsentFormIfRequired() { co_return; }
