/*
 * Checks the breathing exercise screen: its two layouts, the banner under it, a whole run and the
 * cancelled waits on leaving. Each test builds a ScreenFixture with a window size and pushes the
 * screen through open, whose width and height set the circle and may differ from the window.
 * Widgets are found by object name, and a run is moved on by advancing the clock in services
 * instead of waiting for real seconds.
 */
#include "quitter/usecase/cravings/breathe/calm_breathe_exercise_screen.h"

#include <gtest/gtest.h>

#include <QGraphicsOpacityEffect>
#include <QLabel>

#include "quitter/usecase/ads/api/banner_ad_view_factory.h"
#include "quitter/usecase/cravings/breathe/calm_breathe_circle.h"
#include "quitter/usecase/cravings/breathe/calm_breathe_model.h"
#include "quitter/usecase/cravings/cravings_test_support.h"
#include "testing/common/screen_fixture.h"

using namespace std::chrono_literals;

namespace {

// A banner with an ad: 50 high, as it says.
class FilledBreathingBanner : public QWidget {
 public:
  QSize sizeHint() const override { return {320, 50}; }
};

class CalmBreatheExerciseScreenTest : public ::testing::Test {
 protected:
  // The registry is a shared instance, so a factory left from one test would reach the next; the
  // banner test's factory even holds a reference to a local list.
  void TearDown() override { ServiceRegistry::instance().reset(); }

  CalmBreatheExerciseScreen* open(ScreenFixture& fixture, double width, double height) {
    auto* screen = new CalmBreatheExerciseScreen(width, height);
    fixture.navigator->push(std::make_unique<Route>(screen, RouteSettings{}));
    fixture.settle();
    return screen;
  }

  static double countdownOpacity(const ScreenFixture& fixture) {
    auto* label = fixture.find<QLabel>("calm_breathe_countdown");
    return static_cast<QGraphicsOpacityEffect*>(label->graphicsEffect())->opacity();
  }

  CravingsTestServices services;
};

TEST_F(CalmBreatheExerciseScreenTest, APortraitPhoneStacksTheCircleAtItsFullSize) {
  ScreenFixture fixture("en", false, QSize(360, 640));
  CalmBreatheExerciseScreen* screen = open(fixture, 360, 640);
  // min(360, 640) - 80 = 280, and 280 + 200 = 480 fits into the height of 640, so the parts are
  // stacked.
  EXPECT_DOUBLE_EQ(screen->model()->maxCircleSize(), 280);
  EXPECT_FALSE(screen->usesHorizontalLayout());
  auto* circle = fixture.find<CalmBreatheCircle>("calm_breathe_circle");
  EXPECT_EQ(circle->size(), QSize(280, 280));
  auto* countdown = fixture.find<QWidget>("calm_breathe_countdown");
  EXPECT_LE(countdown->geometry().bottom(), circle->geometry().top());
}

TEST_F(CalmBreatheExerciseScreenTest, TheBreathingBannerSitsAtTheBottomUnderTheCircle) {
  // Declared before the fixture so that it outlives the widgets shown there, as the factory writes
  // to it by reference.
  QList<BannerScreen> asked;
  ServiceRegistry::instance().registerFactory<BannerAdViewFactory>([&asked] {
    return std::make_shared<BannerAdViewFactory>([&asked](BannerScreen screen) -> QWidget* {
      asked << screen;
      auto* banner = new FilledBreathingBanner;
      banner->setObjectName("test_banner");
      return banner;
    });
  });
  ScreenFixture fixture("en", false, QSize(390, 844));
  CalmBreatheExerciseScreen* screen = open(fixture, 390, 844);
  EXPECT_EQ(asked, QList<BannerScreen>{BannerScreen::calmBreathe});
  auto* banner = fixture.find<QWidget>("test_banner");
  ASSERT_NE(banner, nullptr);
  // The banner's lower edge, in the screen's coordinates, must meet the screen's own lower edge.
  EXPECT_EQ(banner->mapTo(screen, QPoint(0, 0)).y() + banner->height(), screen->height());
  auto* circle = fixture.find<CalmBreatheCircle>("calm_breathe_circle");
  EXPECT_LE(circle->mapTo(screen, QPoint(0, circle->height())).y(),
            banner->mapTo(screen, QPoint(0, 0)).y());
}

TEST_F(CalmBreatheExerciseScreenTest, ALowWindowSetsCircleAndTextsSideBySide) {
  // A screen of 800 × 480 gives a 340 circle; the window leaves 300 of height for it.
  ScreenFixture fixture("en", false, QSize(800, 300));
  CalmBreatheExerciseScreen* screen = open(fixture, 800, 480);
  // 340 + 200 is more than the height of 300, which selects the row layout.
  EXPECT_TRUE(screen->usesHorizontalLayout());
  auto* circle = fixture.find<CalmBreatheCircle>("calm_breathe_circle");
  // Limited to the available height less 40.
  EXPECT_EQ(circle->height(), 260);
  EXPECT_LE(circle->geometry().bottom(), fixture.find<QWidget>("calm_breathe_step_3")->parentWidget()->height());
  EXPECT_LT(circle->geometry().right(), fixture.find<QWidget>("calm_breathe_step_3")->geometry().left());
}

TEST_F(CalmBreatheExerciseScreenTest, ATapStartsTheRunTheCountdownAppearsAndTheStepTextFollows) {
  ScreenFixture fixture("en", false, QSize(390, 844));
  open(fixture, 390, 844);
  EXPECT_DOUBLE_EQ(countdownOpacity(fixture), 0.0);
  EXPECT_EQ(fixture.find<QLabel>("calm_breathe_step_title")->text(), "Ready?");
  // The name ends in the step's index: 3 is idle, and 0 after the tap is breatheIn.
  EXPECT_TRUE(fixture.find<QWidget>("calm_breathe_step_3"));

  fixture.click(fixture.find<QWidget>("calm_breathe_circle"));
  EXPECT_EQ(services.analytics->eventNames(), QStringList{"calm_breathe_exercise_started"});
  EXPECT_DOUBLE_EQ(countdownOpacity(fixture), 1.0);
  EXPECT_EQ(fixture.find<QLabel>("calm_breathe_countdown")->text(), "01:04");
  EXPECT_EQ(fixture.find<QLabel>("calm_breathe_step_title")->text(), "Breathe in");
  EXPECT_TRUE(fixture.find<QWidget>("calm_breathe_step_0"));

  // 64 - 5 leaves 59 s, and 5 s are enough for the first breath to end and the hold to begin. The
  // next 59 s bring the countdown to 0 and finish the run.
  services.clock->advance(5s);
  EXPECT_EQ(fixture.find<QLabel>("calm_breathe_step_title")->text(), "Hold");
  EXPECT_EQ(fixture.find<QLabel>("calm_breathe_countdown")->text(), "00:59");
  services.clock->advance(59s);
  EXPECT_DOUBLE_EQ(countdownOpacity(fixture), 0.0);
  EXPECT_EQ(fixture.find<QLabel>("calm_breathe_step_title")->text(), "Well done!");
}

TEST_F(CalmBreatheExerciseScreenTest, LeavingTheScreenCancelsItsWaits) {
  ScreenFixture fixture("en", false, QSize(390, 844));
  open(fixture, 390, 844);
  fixture.click(fixture.find<QWidget>("calm_breathe_circle"));
  // A run that has just started holds two waits: the next countdown tick and the end of the
  // current breath.
  EXPECT_GT(services.clock->pendingCount(), 0);
  fixture.navigator->pop(std::nullopt);
  fixture.settle();
  EXPECT_EQ(services.clock->pendingCount(), 0);
  // A wait left behind would call into the deleted model here.
  services.clock->advance(10s);
}

}  // namespace
