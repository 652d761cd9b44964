#pragma once

#include <QTemporaryDir>
#include <memory>

#include "platform/mobile_ads.h"
#include "platform/preference_store.h"
#include "platform/service_registry.h"
#include "quitter/infrastructure/app_run_tracker.h"
#include "quitter/remote_config/firebase_remote_config_wrapper.h"
#include "testing/fake_analytics.h"
#include "testing/fake_product_analytics.h"
#include "testing/fake_remote_config.h"
#include "testing/virtual_clock.h"
#include "testing/wait_for_task.h"

// A loaded interstitial that shows as told: the callbacks it runs, and whether it was disposed.
class FakeInterstitialAd : public InterstitialAd {
 public:
  void show() override {
    ++shows;
    if (failToShowWith) {
      if (onFailedToShow) onFailedToShow(*failToShowWith);
      return;
    }
    if (onShown) onShown();
  }
  void dispose() override { disposed = true; }
  // The user closes the ad.
  void dismiss() {
    if (onDismissed) onDismissed();
  }

  std::optional<int> failToShowWith;
  int shows = 0;
  bool disposed = false;
};

// An ad service with ads to give: each request gets the next ad of `fills`, or no fill when
// none is left.
class FakeMobileAds : public MobileAds {
 public:
  QCoro::Task<> initialize() override {
    if (failStart) throw std::runtime_error("no ad service");
    co_return;
  }
  QCoro::Task<std::shared_ptr<InterstitialAd>> loadInterstitial(const QString& unit) override {
    requests << unit;
    if (fills.isEmpty()) throw AdException(kNoFill, "No fill");
    co_return fills.takeFirst();
  }
  QCoro::Task<> loadBanner(const QString& unit, QSize, const QStringList& keywords) override {
    requests << unit;
    bannerKeywords = keywords;
    if (!fillBanner) throw AdException(kNoFill, "No fill");
    co_return;
  }

  QList<std::shared_ptr<FakeInterstitialAd>> fills;
  bool fillBanner = false;
  bool failStart = false;
  QStringList requests;
  QStringList bannerKeywords;
};

// What the ads read from the registry, on a virtual clock whose first run is "now" at creation.
// The test's fixture resets the registry before it lets these go (the registry shares the
// preference store, whose folder goes with them).
struct AdsTestServices {
  AdsTestServices() {
    auto& registry = ServiceRegistry::instance();
    registry.registerSingleton<PreferenceStore>(preferences);
    registry.registerSingleton<TimeProvider>(clock);
    registry.registerSingleton<Scheduler>(clock);
    registry.registerSingleton<FirebaseRemoteConfigWrapper>(wrapper);
    registry.registerSingleton<Analytics>(analytics);
    registry.registerSingleton<MobileAds>(ads);
    product = FakeProductAnalytics::registerFactory();
    AppRunTracker::forgetLoadedState();
    // Stored ahead: a first run that the tracker would store itself is a write nobody awaits.
    waitForTask(preferences->setInt(AppRunTracker::kFirstRunKey, firstRun.toMSecsSinceEpoch()));
    waitForTask(runs->init());
  }

  // Moves the clock to `seconds` after the first run.
  void sinceFirstRun(qint64 seconds) { clock->setNow(firstRun.addSecs(seconds)); }

  QTemporaryDir dir;
  std::shared_ptr<PreferenceStore> preferences =
      std::make_shared<PreferenceStore>(dir.filePath("p.sqlite"));
  std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
  QDateTime firstRun = clock->now();
  std::shared_ptr<FakeRemoteConfig> remote = std::make_shared<FakeRemoteConfig>();
  std::shared_ptr<FirebaseRemoteConfigWrapper> wrapper =
      std::make_shared<FirebaseRemoteConfigWrapper>(remote);
  std::shared_ptr<FakeAnalytics> analytics = std::make_shared<FakeAnalytics>();
  std::shared_ptr<FakeMobileAds> ads = std::make_shared<FakeMobileAds>();
  std::shared_ptr<AppRunTracker> runs = std::make_shared<AppRunTracker>(preferences, clock);
  std::shared_ptr<FakeProductAnalytics> product;
};
