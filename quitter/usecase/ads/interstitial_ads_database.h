#pragma once

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <memory>

class PreferenceStore;
class TimeProvider;

// When the last interstitial was shown ("timeOfLastInterstitialShown", milliseconds since 1970).
class InterstitialAdsDatabase {
 public:
  static constexpr const char* kKey = "timeOfLastInterstitialShown";

  InterstitialAdsDatabase(std::shared_ptr<PreferenceStore> store,
                          std::shared_ptr<TimeProvider> clock);

  // 1970 when none was ever shown.
  QDateTime getTimeOfLastInterstitialShown() const;
  QCoro::Task<> markInterstitialShown();

 private:
  std::shared_ptr<PreferenceStore> m_store;
  std::shared_ptr<TimeProvider> m_clock;
};
