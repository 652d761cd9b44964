/*
 * Runs startAds against a scripted ad service and checks what it leaves behind: the mute flag and
 * the availability. The fixture registers its own availability repository and interstitial
 * manager, so the test changes and reads the same objects that startAds resolves through the
 * registry. The cases come from a table that combines quit data, due interstitials and a failing
 * start.
 */
#include "quitter/usecase/ads/start_ads.h"

#include <gtest/gtest.h>

#include "quitter/data/current_quitter.h"
#include "quitter/data/quitter.h"
#include "quitter/usecase/ads/ads_availability_repository.h"
#include "quitter/usecase/ads/ads_test_support.h"
#include "quitter/usecase/ads/api/interstitial_ads_manager.h"

namespace {

// Interstitials due or not, as the test says.
class DueInterstitials : public InterstitialAdsManager {
 public:
  bool interstitialShouldBeDisplayed() const override { return due; }
  QCoro::Task<> loadIfEligible() override { co_return; }
  QCoro::Task<> showAdIfPossible() override { co_return; }
  bool due = true;
};

// One row of the table: the first three flags set the scene, while `muted` and `available` are the
// expected outcome.
struct StartAdsCase {
  const char* name;
  bool quitData;
  bool due;
  bool failStart;
  bool muted;
  bool available;
};

class StartAdsTest : public ::testing::TestWithParam<StartAdsCase> {
 protected:
  void SetUp() override {
    // Registrations left by an earlier test go first, so the services built next start on an empty
    // registry.
    ServiceRegistry::instance().reset();
    services = std::make_unique<AdsTestServices>();
    ServiceRegistry::instance().registerSingleton<AdsAvailabilityRepository>(availability);
    ServiceRegistry::instance().registerSingleton<InterstitialAdsManager>(interstitials);
  }
  void TearDown() override {
    ServiceRegistry::instance().reset();
    services.reset();
  }

  std::unique_ptr<AdsTestServices> services;
  std::shared_ptr<AdsAvailabilityRepository> availability =
      std::make_shared<AdsAvailabilityRepository>();
  std::shared_ptr<DueInterstitials> interstitials = std::make_shared<DueInterstitials>();
};

}  // namespace

// The ads are muted only for a user with quit data while interstitials are due; a failed start
// leaves ads unavailable for the run.
TEST_P(StartAdsTest, StartsTheAdServiceThenLetsAdsBeAskedFor) {
  if (GetParam().quitData) {
    setCurrentQuitter(Quitter(services->clock->now().addDays(-3), 20, 20, 5.0, std::nullopt));
  }
  interstitials->due = GetParam().due;
  services->ads->failStart = GetParam().failStart;
  // A failing start must not escape from the task: startAds catches it, and the expectations below
  // then see the untouched state.
  EXPECT_NO_THROW(waitForTask(startAds()));
  EXPECT_EQ(services->ads->isAppMuted(), GetParam().muted);
  EXPECT_EQ(availability->isAvailable(), GetParam().available);
}

// FailedStart has quit data and due interstitials like the first row, yet expects no muting,
// because startAds returns before that step.
INSTANTIATE_TEST_SUITE_P(
    Starts, StartAdsTest,
    ::testing::Values(StartAdsCase{"QuitDataAndDue", true, true, false, true, true},
                      StartAdsCase{"NoQuitData", false, true, false, false, true},
                      StartAdsCase{"NotYetDue", true, false, false, false, true},
                      StartAdsCase{"FailedStart", true, true, true, false, false}),
    [](const auto& info) { return std::string(info.param.name); });
