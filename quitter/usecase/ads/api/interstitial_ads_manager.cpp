#include "quitter/usecase/ads/api/interstitial_ads_manager.h"

QCoro::Task<> InterstitialAdsManager::loadIfEligible() { co_return; }

QCoro::Task<> InterstitialAdsManager::showAdIfPossible() { co_return; }
