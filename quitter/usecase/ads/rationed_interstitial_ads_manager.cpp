#include "quitter/usecase/ads/rationed_interstitial_ads_manager.h"

#include <QJsonObject>
#include <chrono>

#include "platform/detached_task.h"
#include "platform/mobile_ads.h"
#include "platform/time_provider.h"
#include "quitter/analytics/analytics_manager.h"
#include "quitter/infrastructure/app_run_tracker.h"
#include "quitter/usecase/ads/ads_availability_repository.h"
#include "quitter/usecase/ads/ads_log.h"
#include "quitter/usecase/ads/google_ads_keys.h"

RationedInterstitialAdsManager::RationedInterstitialAdsManager(Services services,
                                                               InterstitialAdsDatabase database,
                                                               AdsRemoteConfig remoteConfig)
    : m_services(std::move(services)),
      m_database(std::move(database)),
      m_remoteConfig(std::move(remoteConfig)) {}

RationedInterstitialAdsManager::~RationedInterstitialAdsManager() {
  // The ads outlive nothing of ours: their callbacks point here.
  for (const auto& ad : {m_cachedAd, m_shownAd}) {
    if (!ad) continue;
    ad->onShown = {};
    ad->onDismissed = {};
    ad->onFailedToShow = {};
  }
}

bool RationedInterstitialAdsManager::interstitialShouldBeDisplayed() const {
  const auto seconds =
      std::chrono::duration_cast<std::chrono::seconds>(m_services.runs->timeSinceFirstRun());
  return seconds.count() > qint64(m_remoteConfig.daysUntilFirstInterstitialAd()) * 86400;
}

QCoro::Task<> RationedInterstitialAdsManager::loadIfEligible() {
  if (interstitialShouldBeDisplayed()) co_await load();
}

qint64 RationedInterstitialAdsManager::minutesSince(const QDateTime& since) const {
  return since.msecsTo(m_services.clock->now()) / 60000;
}

bool RationedInterstitialAdsManager::cachedAdExpired() const {
  return !m_loadTime || minutesSince(*m_loadTime) > m_remoteConfig.interstitialExpirationMinutes();
}

void RationedInterstitialAdsManager::discardCachedAd(const char* source) {
  AnalyticsManager().logEventWithParameters("interstitial_expired_unshown",
                                            QJsonObject{{"source", source}});
  m_cachedAd->dispose();
  m_cachedAd.reset();
  m_loadTime.reset();
}

QCoro::Task<> RationedInterstitialAdsManager::load() {
  if (!m_services.availability->isAvailable() || m_loading) co_return;
  if (m_cachedAd) {
    if (!cachedAdExpired()) co_return;
    qCDebug(lcAds) << "Interstitial discarded before reload: cached ad expired";
    discardCachedAd("reload");
  }
  if (minutesSince(m_database.getTimeOfLastInterstitialShown()) <
      m_remoteConfig.interstitialCapMinutes()) {
    qCDebug(lcAds) << "Interstitial load skipped: cap window still active";
    co_return;
  }
  QString unit;
  try {
    unit = m_services.keys->interstitial();
  } catch (const std::runtime_error& unsupported) {
    // A platform without ad units (the Apple desktop) asks for none.
    qCDebug(lcAds) << "Interstitial load skipped:" << unsupported.what();
    co_return;
  }
  m_loading = true;
  AnalyticsManager().logEvent("interstitial_requested");
  std::shared_ptr<InterstitialAd> ad;
  try {
    ad = co_await m_services.ads->loadInterstitial(unit);
  } catch (const AdException& failure) {
    AnalyticsManager().logEventWithParameters("interstitial_no_fill",
                                              QJsonObject{{"code", failure.code()}});
    m_loading = false;
    qCDebug(lcAds) << "Interstitial ad failed to load:" << failure.message();
    co_return;
  } catch (...) {
    m_loading = false;
    throw;
  }
  AnalyticsManager().logEvent("interstitial_filled");
  attachCallbacks(*ad);
  m_loadTime = m_services.clock->now();
  m_cachedAd = std::move(ad);
  m_loading = false;
  qCDebug(lcAds) << "Interstitial ad ready to be shown!";
}

void RationedInterstitialAdsManager::attachCallbacks(InterstitialAd& ad) {
  ad.onShown = [this] {
    AnalyticsManager().logEvent("interstitial_shown");
    runDetached(m_database.markInterstitialShown(), "Keeping the time of the interstitial");
    m_cachedAd.reset();
    m_loadTime.reset();
  };
  ad.onDismissed = [this] {
    AnalyticsManager().logEvent("interstitial_dismissed");
    releaseShownAd();
  };
  ad.onFailedToShow = [this](int code) {
    AnalyticsManager().logEventWithParameters("interstitial_show_failed",
                                              QJsonObject{{"code", code}});
    releaseShownAd();
  };
}

void RationedInterstitialAdsManager::releaseShownAd() {
  if (m_shownAd) m_shownAd->dispose();
  if (m_cachedAd == m_shownAd) {
    m_cachedAd.reset();
    m_loadTime.reset();
  }
  m_shownAd.reset();
}

QCoro::Task<> RationedInterstitialAdsManager::showAdIfPossible() {
  if (!m_cachedAd) {
    AnalyticsManager().logEventWithParameters(
        "interstitial_show_skipped",
        QJsonObject{{"reason", interstitialShouldBeDisplayed() ? "no_ad" : "warmup"}});
    co_return;
  }
  if (m_loadTime && minutesSince(*m_loadTime) > m_remoteConfig.interstitialExpirationMinutes()) {
    qCDebug(lcAds) << "Interstitial discarded: cached ad expired";
    discardCachedAd("show");
    co_return;
  }
  m_shownAd = m_cachedAd;
  m_shownAd->show();
}
