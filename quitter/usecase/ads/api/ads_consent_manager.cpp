#include "quitter/usecase/ads/api/ads_consent_manager.h"

QCoro::Task<> AdsConsentManager::showConsentFormIfRequired() { co_return; }

QCoro::Task<bool> AdsConsentManager::isConsentFormAvailable() { co_return false; }

QCoro::Task<> AdsConsentManager::showConsentForm(QWidget*) { co_return; }
