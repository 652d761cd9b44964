#include "quitter/usecase/ads/banner_ad_view.h"

#include <gtest/gtest.h>

#include "common/infrastructure/platform/platform_wrapper.h"
#include "quitter/usecase/ads/ads_availability_repository.h"
#include "quitter/usecase/ads/ads_test_support.h"
#include "quitter/usecase/ads/google_ads_keys.h"
#include "testing/common/screen_fixture.h"

using namespace std::chrono_literals;

namespace {

class BannerAdViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ServiceRegistry::instance().reset();
    services = std::make_unique<AdsTestServices>();
    auto& registry = ServiceRegistry::instance();
    registry.registerSingleton<AdsAvailabilityRepository>(availability);
    registry.registerSingleton<GoogleAdsKeys>(
        std::make_shared<GoogleAdsKeys>(platform));
  }
  void TearDown() override {
    fixture.reset();
    ServiceRegistry::instance().reset();
    services.reset();
  }

  BannerAdView* place() {
    auto* banner = new BannerAdView(BannerScreen::achievements);
    fixture->screen->layout()->addWidget(banner);
    ScreenFixture::settle();
    return banner;
  }
  void wait(std::chrono::milliseconds by) {
    services->clock->advance(by);
    ScreenFixture::settle();
  }

  std::unique_ptr<AdsTestServices> services;
  std::shared_ptr<PlatformWrapper> platform = std::make_shared<PlatformWrapper>();
  std::shared_ptr<AdsAvailabilityRepository> availability =
      std::make_shared<AdsAvailabilityRepository>();
  std::unique_ptr<ScreenFixture> fixture = std::make_unique<ScreenFixture>();
};

}  // namespace

TEST_F(BannerAdViewTest, NoFillLeavesTheBannerWithoutRoom) {
  availability->setAvailable();
  BannerAdView* banner = place();
  wait(199ms);
  EXPECT_TRUE(services->ads->requests.isEmpty());
  wait(1ms);
  EXPECT_EQ(services->ads->requests.size(), 1);
  EXPECT_EQ(services->ads->bannerKeywords, QStringList{"Quit smoking"});
  EXPECT_TRUE(banner->hasFailed());
  EXPECT_EQ(banner->height(), 0);
}

TEST_F(BannerAdViewTest, AnAdTakesItsHeightTwoHundredMillisecondsAfterItArrived) {
  availability->setAvailable();
  services->ads->fillBanner = true;
  BannerAdView* banner = place();
  wait(200ms);
  EXPECT_FALSE(banner->isLoaded());
  EXPECT_EQ(banner->height(), 0);
  wait(200ms);
  EXPECT_TRUE(banner->isLoaded());
  EXPECT_EQ(banner->height(), 50);
}

// Opened before the ad service started: no banner in this view's life.
TEST_F(BannerAdViewTest, AViewMadeBeforeTheAdServiceStartedNeverAsks) {
  services->ads->fillBanner = true;
  BannerAdView* banner = place();
  wait(200ms);
  availability->setAvailable();
  wait(1s);
  EXPECT_TRUE(services->ads->requests.isEmpty());
  EXPECT_EQ(banner->height(), 0);
}

// The Apple desktop has no ad units: the banner stays empty and asks for nothing.
TEST_F(BannerAdViewTest, APlatformWithoutAdUnitsShowsNoBanner) {
  platform->overrideWrappedPlatform(WrappedPlatform::macOS);
  availability->setAvailable();
  services->ads->fillBanner = true;
  BannerAdView* banner = place();
  wait(1s);
  EXPECT_TRUE(services->ads->requests.isEmpty());
  EXPECT_FALSE(banner->isLoaded());
  EXPECT_EQ(banner->height(), 0);
}
