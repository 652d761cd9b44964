#include "quitter/usecase/home/home_clock_background.h"

#include <gtest/gtest.h>

#include <numbers>

#include "quitter/usecase/home/home_cloud_layer.h"

namespace {

using std::chrono::hours;
using std::chrono::seconds;

struct SkyCase {
  double width;
  bool dark;
  const char* picture;
};

TEST(HomeClockBackground, SkyPictureFollowsTheWidth) {
  const SkyCase cases[] = {
      {390, false, "clock_background_phone_light.svg"},
      {787.9, true, "clock_background_phone_dark.svg"},
      {788, false, "clock_background_tablet_light.svg"},
      {1614, true, "clock_background_tablet_dark.svg"},
      {1615, false, "clock_background_infinite_light.svg"},
      {4000, true, "clock_background_infinite_dark.svg"},
  };
  for (const SkyCase& c : cases) {
    EXPECT_EQ(HomeClockBackground::skyPicture(c.width, c.dark),
              QStringLiteral("packages/common/assets/home/clock/") + c.picture)
        << c.width;
  }
}

struct HandCase {
  seconds sinceQuit;
  double turns;
};

TEST(HomeClockBackground, HandTurnsOncePerDayOfTheQuit) {
  const HandCase cases[] = {
      {hours(25), 1.0 / 24},
      {hours(24), 0.0},
      {hours(12), 0.5},
      {hours(48) + hours(18), 0.75},
      {seconds(86399), 86399.0 / 86400},
      {seconds(0), 0.0},
      {-hours(5), 0.0},
  };
  for (const HandCase& c : cases) {
    EXPECT_NEAR(HomeClockBackground::handAngle(c.sinceQuit), c.turns * 2 * std::numbers::pi, 1e-12)
        << c.sinceQuit.count();
  }
}

TEST(HomeCloudLayer, EachCloudCrossesOncePerClockHour) {
  // At the full hour every cloud is back at its start.
  const double atHour = HomeCloudLayer::hourProgress(QTime(14, 0, 0, 0));
  EXPECT_EQ(atHour, 0.0);
  for (const HomeCloudLayer::Cloud& cloud : HomeCloudLayer::kClouds) {
    EXPECT_DOUBLE_EQ(HomeCloudLayer::cloudX(cloud.startX, atHour), cloud.startX);
  }
  // At 59:59.9 each has nearly finished its crossing: just short of its start.
  const double almost = HomeCloudLayer::hourProgress(QTime(14, 59, 59, 900));
  EXPECT_NEAR(almost, 3599900.0 / 3600000.0, 1e-12);
  for (const HomeCloudLayer::Cloud& cloud : HomeCloudLayer::kClouds) {
    const double x = HomeCloudLayer::cloudX(cloud.startX, almost);
    EXPECT_LT(x, cloud.startX);
    EXPECT_NEAR(x, cloud.startX - 0.1 / 3600, 1e-9);
  }
}

TEST(HomeCloudLayer, ACloudFadesInAtTheLeftEdge) {
  EXPECT_DOUBLE_EQ(HomeCloudLayer::cloudOpacity(0.0), 0.0);
  EXPECT_DOUBLE_EQ(HomeCloudLayer::cloudOpacity(0.02), 0.2);
  EXPECT_DOUBLE_EQ(HomeCloudLayer::cloudOpacity(0.05), 0.5);
  EXPECT_DOUBLE_EQ(HomeCloudLayer::cloudOpacity(0.06), 1.0);
  EXPECT_DOUBLE_EQ(HomeCloudLayer::cloudOpacity(0.9), 1.0);
}

}  // namespace
