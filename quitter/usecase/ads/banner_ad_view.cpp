#include "quitter/usecase/ads/banner_ad_view.h"

#include <QPainter>
#include <QPointer>

#include "common/generated/app_localizations.h"
#include "common/scope/app_scope.h"
#include "common/widget/app_texts.h"
#include "platform/detached_task.h"
#include "platform/mobile_ads.h"
#include "platform/service_registry.h"
#include "quitter/usecase/ads/ads_availability_repository.h"
#include "quitter/usecase/ads/ads_log.h"
#include "quitter/usecase/ads/google_ads_keys.h"

BannerAdView::BannerAdView(BannerScreen screen, QWidget* parent)
    : QWidget(parent), m_scheduler(getIt<Scheduler>()) {
  setObjectName("banner_ad_view");
  setFixedHeight(0);
  try {
    m_unitId = getIt<GoogleAdsKeys>()->banner(screen);
  } catch (const std::runtime_error& unsupported) {
    // A platform without ad units (the Apple desktop) shows no banner.
    qCDebug(lcAds) << "No banner:" << unsupported.what();
    return;
  }
  m_pending = m_scheduler->schedule(kDelay, [this] {
    m_pending.reset();
    if (getIt<AdsAvailabilityRepository>()->isAvailable()) runDetached(load(), "Banner ad");
  });
}

BannerAdView::~BannerAdView() {
  if (m_pending) m_scheduler->cancel(*m_pending);
}

QCoro::Task<> BannerAdView::load() {
  const QPointer<BannerAdView> self(this);
  const QStringList keywords{appTexts(this).books_amazon_link_keywords()};
  try {
    co_await getIt<MobileAds>()->loadBanner(m_unitId, QSize(320, 50), keywords);
  } catch (const AdException& failure) {
    qCDebug(lcAds).nospace() << "Ad load failed (code=" << failure.code()
                             << " message=" << failure.message() << ")";
    if (self) m_failed = true;
    co_return;
  }
  if (!self) co_return;
  co_await m_scheduler->sleepFor(kDelay);
  if (!self) co_return;
  qCDebug(lcAds) << "Loaded an ad with size 320 x 50";
  m_loaded = true;
  setFixedHeight(loadedHeight());
  update();
}

int BannerAdView::loadedHeight() const { return 50 + AppScope::of(this)->viewPadding().bottom(); }

QSize BannerAdView::sizeHint() const { return {320, m_loaded ? loadedHeight() : 0}; }

void BannerAdView::paintEvent(QPaintEvent*) {
  if (!m_loaded) return;
  QPainter painter(this);
  painter.fillRect(rect(), QColor(0, 0, 0, 138));
}

#include "moc_banner_ad_view.cpp"
