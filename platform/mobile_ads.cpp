#include "platform/mobile_ads.h"

namespace {
const QString kNoAdNetwork = QStringLiteral("No fill: no ad network is reachable from the desktop");
// The inspector's code for "not ready" (its internal-error code).
constexpr int kAdInspectorUnavailable = 0;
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

QCoro::Task<> MobileAds::openAdInspector() {
  throw AdException(kAdInspectorUnavailable,
                    QStringLiteral("The ad inspector needs the ad network, which the desktop "
                                   "does not reach"));
  co_return;
}
