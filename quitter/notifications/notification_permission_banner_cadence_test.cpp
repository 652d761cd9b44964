#include "quitter/notifications/notification_permission_banner_cadence.h"

#include <gtest/gtest.h>

#include "platform/app_paths.h"
#include "platform/preference_store.h"
#include "platform/service_registry.h"
#include "quitter/infrastructure/app_run_tracker.h"
#include "testing/virtual_clock.h"
#include "testing/wait_for_task.h"

using namespace std::chrono_literals;

namespace {

class NotificationPermissionBannerCadenceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ServiceRegistry::instance().reset();
    waitForTask(runTracker->init());
  }
  void TearDown() override { ServiceRegistry::instance().reset(); }

  void dismiss() { waitForTask(cadence.recordDismiss()); }

  std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
  std::shared_ptr<PreferenceStore> store =
      std::make_shared<PreferenceStore>(AppPaths::home() + "/cadence.sqlite");
  std::shared_ptr<AppRunTracker> runTracker = std::make_shared<AppRunTracker>(store, clock);
  NotificationPermissionBannerCadence cadence{store, clock, runTracker};
};

TEST_F(NotificationPermissionBannerCadenceTest, AFreshInstallShowsTheBannerAtOnce) {
  EXPECT_TRUE(cadence.shouldShow());
}

TEST_F(NotificationPermissionBannerCadenceTest, EachDismissalWaitsLongerAndTheFourthIsFinal) {
  const int gaps[] = {3, 7, 20};
  for (const int gap : gaps) {
    dismiss();
    EXPECT_FALSE(cadence.shouldShow()) << gap;
    clock->advance(std::chrono::days(gap) - 1ms);
    EXPECT_FALSE(cadence.shouldShow()) << "a moment before " << gap << " days";
    clock->advance(1ms);
    EXPECT_TRUE(cadence.shouldShow()) << gap << " days";
  }
  dismiss();
  clock->advance(std::chrono::days(3650));
  EXPECT_FALSE(cadence.shouldShow());
  EXPECT_EQ(store->getInt(NotificationPermissionBannerCadence::kDismissCountKey), 4);
}

TEST_F(NotificationPermissionBannerCadenceTest, ADismissalStoresTheCountAndTheTime) {
  clock->advance(90min);
  dismiss();
  EXPECT_EQ(store->getInt(NotificationPermissionBannerCadence::kDismissCountKey), 1);
  EXPECT_EQ(store->getInt(NotificationPermissionBannerCadence::kLastDismissAtKey),
            clock->now().toMSecsSinceEpoch());
  // Durable: a new process reads the same.
  PreferenceStore reopened(store->path());
  EXPECT_EQ(reopened.getInt(NotificationPermissionBannerCadence::kDismissCountKey), 1);
}

TEST_F(NotificationPermissionBannerCadenceTest, ACountWithoutADismissalTimeHidesTheBanner) {
  waitForTask(store->setInt(NotificationPermissionBannerCadence::kDismissCountKey, 2));
  clock->advance(std::chrono::days(400));
  EXPECT_FALSE(cadence.shouldShow());
}

}  // namespace
