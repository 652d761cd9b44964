#include "quitter/usecase/ads/interstitial_ads_database.h"

#include "platform/preference_store.h"
#include "platform/time_provider.h"

InterstitialAdsDatabase::InterstitialAdsDatabase(std::shared_ptr<PreferenceStore> store,
                                                 std::shared_ptr<TimeProvider> clock)
    : m_store(std::move(store)), m_clock(std::move(clock)) {}

QDateTime InterstitialAdsDatabase::getTimeOfLastInterstitialShown() const {
  return QDateTime::fromMSecsSinceEpoch(m_store->getInt(kKey).value_or(0), Qt::UTC);
}

QCoro::Task<> InterstitialAdsDatabase::markInterstitialShown() {
  co_await m_store->setInt(kKey, m_clock->now().toMSecsSinceEpoch());
}
