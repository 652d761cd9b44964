#pragma once

#include <QCoro/QCoroTask>

// Interstitial ads: loaded when one is due, shown when loaded. Linux has no ad service, so this
// stand-in never has one due.
class InterstitialAdsManager {
 public:
  virtual ~InterstitialAdsManager() = default;
  virtual QCoro::Task<> loadIfEligible();
  // Completes at once when no ad is shown.
  virtual QCoro::Task<> showAdIfPossible();
};
