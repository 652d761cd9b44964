#include "platform/mobile_ads.h"

namespace {
const QString kNoAdNetwork = QStringLiteral("No fill: no ad network is reachable from the desktop");
}  // namespace

QCoro::Task<> MobileAds::initialize() { co_return; }

void MobileAds::setTestDeviceIds(const QStringList& ids) { m_testDeviceIds = ids; }

void MobileAds::setAppMuted(bool muted) { m_appMuted = muted; }

QCoro::Task<std::shared_ptr<InterstitialAd>> MobileAds::loadInterstitial(const QString&) {
  throw AdException(kNoFill, kNoAdNetwork);
  co_return std::shared_ptr<InterstitialAd>();
}

QCoro::Task<> MobileAds::loadBanner(const QString&, QSize, const QStringList&) {
  throw AdException(kNoFill, kNoAdNetwork);
  co_return;
}
