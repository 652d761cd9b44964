#include "quitter/usecase/ads/rationed_interstitial_ads_manager.h"

#include <gtest/gtest.h>

#include "common/infrastructure/platform/platform_wrapper.h"
#include "quitter/usecase/ads/ads_availability_repository.h"
#include "quitter/usecase/ads/ads_test_support.h"
#include "quitter/usecase/ads/google_ads_keys.h"

namespace {

constexpr qint64 kDay = 86400;

class RationedInterstitialAdsManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ServiceRegistry::instance().reset();
    services = std::make_unique<AdsTestServices>();
    availability->setAvailable();
    manager = makeManager(availability);
  }

  std::unique_ptr<RationedInterstitialAdsManager> makeManager(
      std::shared_ptr<AdsAvailabilityRepository> ads) {
    return std::make_unique<RationedInterstitialAdsManager>(
        RationedInterstitialAdsManager::Services{
            services->ads, std::move(ads),
            std::make_shared<GoogleAdsKeys>(platform), services->runs,
            services->clock},
        InterstitialAdsDatabase(services->preferences, services->clock),
        AdsRemoteConfig(services->wrapper));
  }
  void TearDown() override {
    manager.reset();
    ServiceRegistry::instance().reset();
    services.reset();
  }

  std::shared_ptr<FakeInterstitialAd> fill() {
    auto ad = std::make_shared<FakeInterstitialAd>();
    services->ads->fills.append(ad);
    return ad;
  }
  void load() { waitForTask(manager->load()); }
  void show() { waitForTask(manager->showAdIfPossible()); }
  QStringList events() const { return services->analytics->eventNames(); }
  QJsonObject parametersOf(int index) const {
    return services->analytics->events.at(index).parameters;
  }
  // An interstitial shown `minutes` ago.
  void shownMinutesAgo(int minutes) {
    waitForTask(services->preferences->setInt(
        InterstitialAdsDatabase::kKey,
        services->clock->now().addSecs(-60 * minutes).toMSecsSinceEpoch()));
  }

  std::unique_ptr<AdsTestServices> services;
  std::shared_ptr<PlatformWrapper> platform = std::make_shared<PlatformWrapper>();
  std::shared_ptr<AdsAvailabilityRepository> availability =
      std::make_shared<AdsAvailabilityRepository>();
  std::unique_ptr<RationedInterstitialAdsManager> manager;
};

}  // namespace

// Two days after the first run exactly, interstitials are not due yet; one second later they
// are. Before that a show is skipped as warm-up and nothing loads.
TEST_F(RationedInterstitialAdsManagerTest, WarmsUpForTheRemoteNumberOfDays) {
  fill();
  waitForTask(manager->loadIfEligible());
  show();
  EXPECT_EQ(events(), QStringList{"interstitial_show_skipped"});
  EXPECT_EQ(parametersOf(0), QJsonObject({{"reason", "warmup"}}));
  EXPECT_TRUE(services->ads->requests.isEmpty());
  services->sinceFirstRun(2 * kDay);
  EXPECT_FALSE(manager->interstitialShouldBeDisplayed());
  services->sinceFirstRun(2 * kDay + 1);
  EXPECT_TRUE(manager->interstitialShouldBeDisplayed());
  waitForTask(manager->loadIfEligible());
  EXPECT_TRUE(manager->hasCachedAd());
}

TEST_F(RationedInterstitialAdsManagerTest, LoadsNothingInsideTheCapWindow) {
  services->sinceFirstRun(10 * kDay);
  fill();
  shownMinutesAgo(239);
  load();
  EXPECT_TRUE(services->ads->requests.isEmpty());
  EXPECT_TRUE(events().isEmpty());
  shownMinutesAgo(240);
  load();
  EXPECT_EQ(events(), QStringList({"interstitial_requested", "interstitial_filled"}));
  EXPECT_TRUE(manager->hasCachedAd());
}

TEST_F(RationedInterstitialAdsManagerTest, ACachedAdExpiresAfterItsMinutes) {
  services->sinceFirstRun(10 * kDay);
  const auto first = fill();
  load();
  services->clock->advance(std::chrono::minutes(50));
  load();  // still alive: kept, nothing asked
  EXPECT_EQ(services->ads->requests.size(), 1);
  services->clock->advance(std::chrono::minutes(1));
  show();
  EXPECT_TRUE(first->disposed);
  EXPECT_EQ(first->shows, 0);
  EXPECT_EQ(events().last(), "interstitial_expired_unshown");
  EXPECT_EQ(parametersOf(events().size() - 1), QJsonObject({{"source", "show"}}));
  EXPECT_FALSE(manager->hasCachedAd());
}

// A stale ad found at load time goes, then the cap test decides whether a new one loads.
TEST_F(RationedInterstitialAdsManagerTest, AStaleAdIsDiscardedBeforeTheNextLoad) {
  services->sinceFirstRun(10 * kDay);
  const auto stale = fill();
  load();
  services->clock->advance(std::chrono::minutes(51));
  const auto fresh = fill();
  load();
  EXPECT_TRUE(stale->disposed);
  EXPECT_EQ(events(), QStringList({"interstitial_requested", "interstitial_filled",
                                   "interstitial_expired_unshown", "interstitial_requested",
                                   "interstitial_filled"}));
  EXPECT_EQ(parametersOf(2), QJsonObject({{"source", "reload"}}));
  show();
  EXPECT_EQ(fresh->shows, 1);
}

TEST_F(RationedInterstitialAdsManagerTest, ReportsEveryStepOfTheFunnel) {
  services->sinceFirstRun(10 * kDay);
  load();  // no fill
  EXPECT_EQ(events(), QStringList({"interstitial_requested", "interstitial_no_fill"}));
  EXPECT_EQ(parametersOf(1), QJsonObject({{"code", 3}}));
  const auto ad = fill();
  load();
  show();
  ad->dismiss();
  EXPECT_EQ(events().mid(2),
            QStringList({"interstitial_requested", "interstitial_filled", "interstitial_shown",
                         "interstitial_dismissed"}));
  EXPECT_TRUE(ad->disposed);
  // The shown time starts the cap window: the next load waits for it.
  EXPECT_EQ(services->preferences->getInt(InterstitialAdsDatabase::kKey),
            services->clock->now().toMSecsSinceEpoch());
  const int asked = services->ads->requests.size();
  load();
  EXPECT_EQ(services->ads->requests.size(), asked);
}

TEST_F(RationedInterstitialAdsManagerTest, AnAdThatCannotShowIsReportedAndLetGo) {
  services->sinceFirstRun(10 * kDay);
  const auto ad = fill();
  ad->failToShowWith = 1;
  load();
  show();
  EXPECT_EQ(events().last(), "interstitial_show_failed");
  EXPECT_EQ(parametersOf(events().size() - 1), QJsonObject({{"code", 1}}));
  EXPECT_TRUE(ad->disposed);
  EXPECT_FALSE(manager->hasCachedAd());
}

// Two screens ask in turn: the first shows the ad, the second finds none.
TEST_F(RationedInterstitialAdsManagerTest, OneAdServesOneShow) {
  services->sinceFirstRun(10 * kDay);
  const auto ad = fill();
  load();
  show();
  show();
  EXPECT_EQ(ad->shows, 1);
  EXPECT_EQ(events().last(), "interstitial_show_skipped");
  EXPECT_EQ(parametersOf(events().size() - 1), QJsonObject({{"reason", "no_ad"}}));
}

TEST_F(RationedInterstitialAdsManagerTest, NothingLoadsBeforeTheAdServiceHasStarted) {
  services->sinceFirstRun(10 * kDay);
  fill();
  const auto notStarted = makeManager(std::make_shared<AdsAvailabilityRepository>());
  waitForTask(notStarted->loadIfEligible());
  EXPECT_TRUE(services->ads->requests.isEmpty());
  EXPECT_FALSE(notStarted->hasCachedAd());
}

// The Apple desktop has no ad unit: a due load asks for nothing and fails nothing.
TEST_F(RationedInterstitialAdsManagerTest, APlatformWithoutAdUnitsLoadsNothing) {
  platform->overrideWrappedPlatform(WrappedPlatform::macOS);
  fill();
  services->sinceFirstRun(3 * kDay);
  EXPECT_NO_THROW(waitForTask(manager->loadIfEligible()));
  EXPECT_TRUE(services->ads->requests.isEmpty());
  EXPECT_FALSE(manager->hasCachedAd());
  EXPECT_TRUE(events().isEmpty());
}
