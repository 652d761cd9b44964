#pragma once

#include <QCoro/QCoroTask>

// Full-screen ads, rationed: none in the first days after the first run, no load within the
// cap window after the last one shown, and a loaded one expires unshown. The registry holds the
// one process-wide manager.
class InterstitialAdsManager {
 public:
  virtual ~InterstitialAdsManager() = default;

  // The first days after the first run are over.
  virtual bool interstitialShouldBeDisplayed() const = 0;
  // Loads one when one is due.
  virtual QCoro::Task<> loadIfEligible() = 0;
  // Shows the loaded one unless it expired; completes at once when none is shown.
  virtual QCoro::Task<> showAdIfPossible() = 0;
};
