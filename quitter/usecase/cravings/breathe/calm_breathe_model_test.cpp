#include "quitter/usecase/cravings/breathe/calm_breathe_model.h"

#include <gtest/gtest.h>

#include "testing/virtual_clock.h"

using namespace std::chrono_literals;

namespace {

class CalmBreatheModelTest : public ::testing::Test {
 protected:
  std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
  int starts = 0;
  CalmBreatheModel model{280.0, clock, clock, [this] { ++starts; }};
};

TEST(CalmBreatheGeometryTest, MaximumCircleSizeFollowsTheShortSideUpTo340) {
  struct Case {
    double width, height, expected;
  };
  for (const Case& c : {Case{360, 640, 280}, Case{1024, 1366, 340}, Case{640, 360, 280},
                        Case{420, 900, 340}}) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    EXPECT_DOUBLE_EQ(CalmBreatheModel::maxCircleSizeFor(c.width, c.height), c.expected);
  }
}

TEST(CalmBreatheGeometryTest, ALowScreenSwitchesToTheHorizontalLayoutAndLimitsTheCircle) {
  // A portrait phone keeps the column and the full circle.
  EXPECT_FALSE(CalmBreatheModel::useHorizontalLayout(280, 560));
  EXPECT_DOUBLE_EQ(CalmBreatheModel::layoutMaximum(280, 560), 280);
  // A landscape phone: 280 + 200 does not fit into 300.
  EXPECT_TRUE(CalmBreatheModel::useHorizontalLayout(280, 300));
  EXPECT_DOUBLE_EQ(CalmBreatheModel::layoutMaximum(280, 300), 260);
  // Exactly fitting is still vertical.
  EXPECT_FALSE(CalmBreatheModel::useHorizontalLayout(280, 480));
}

TEST(CalmBreatheGeometryTest, TheDrawnCircleScalesIntoTheLayoutAndStaysWithinIt) {
  EXPECT_DOUBLE_EQ(CalmBreatheModel::drawnDiameter(100, 280, 260), 100);
  EXPECT_DOUBLE_EQ(CalmBreatheModel::drawnDiameter(280, 280, 260), 260);
  EXPECT_DOUBLE_EQ(CalmBreatheModel::drawnDiameter(190, 280, 190), 100 + 90 * 190.0 / 280);
  EXPECT_DOUBLE_EQ(CalmBreatheModel::drawnDiameter(280, 280, 280), 280);
}

TEST(CalmBreatheGeometryTest, CountdownTextPadsMinutesAndSeconds) {
  EXPECT_EQ(CalmBreatheModel::countdownText(64), "01:04");
  EXPECT_EQ(CalmBreatheModel::countdownText(59), "00:59");
  EXPECT_EQ(CalmBreatheModel::countdownText(1), "00:01");
}

TEST_F(CalmBreatheModelTest, ARunPacesInhaleHoldExhaleHoldEveryFourSeconds) {
  model.tap();
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(model.step(), BreatheStep::breatheIn);
  EXPECT_EQ(model.count(), 1);
  clock->advance(2s);
  EXPECT_NEAR(model.animatedSize(), 190.0, 0.5);  // the ease-in-out curve is symmetric
  EXPECT_EQ(model.count(), 3);
  clock->advance(2s);
  EXPECT_EQ(model.step(), BreatheStep::hold);
  EXPECT_DOUBLE_EQ(model.animatedSize(), 280.0);
  EXPECT_EQ(model.count(), 5);
  EXPECT_FALSE(model.firstInhale());
  clock->advance(4s);
  EXPECT_EQ(model.step(), BreatheStep::breatheOut);
  clock->advance(1s);
  EXPECT_EQ(model.count(), 4);
  clock->advance(3s);
  EXPECT_EQ(model.step(), BreatheStep::hold);
  EXPECT_DOUBLE_EQ(model.animatedSize(), 100.0);
  clock->advance(4s);
  EXPECT_EQ(model.step(), BreatheStep::breatheIn);
  EXPECT_EQ(starts, 1);
}

TEST_F(CalmBreatheModelTest, TheCountdownStartsAt0104AndFinishesWithoutShowing0000) {
  model.tap();
  EXPECT_TRUE(model.countdownRunning());
  EXPECT_EQ(CalmBreatheModel::countdownText(model.countdownSeconds()), "01:04");
  for (int second = 1; second < 64; ++second) {
    clock->advance(1s);
    ASSERT_TRUE(model.countdownRunning()) << second;
    EXPECT_NE(CalmBreatheModel::countdownText(model.countdownSeconds()), "00:00");
  }
  EXPECT_EQ(model.countdownSeconds(), 1);
  clock->advance(1s);
  EXPECT_FALSE(model.countdownRunning());
  EXPECT_EQ(model.step(), BreatheStep::finished);
  // The rhythm stands where it was: later waits change nothing.
  const double size = model.animatedSize();
  clock->advance(20s);
  EXPECT_EQ(model.step(), BreatheStep::finished);
  EXPECT_DOUBLE_EQ(model.animatedSize(), size);
}

TEST_F(CalmBreatheModelTest, FinishingMidInhaleKeepsTheSizeAndANewRunGrowsFromThere) {
  model.tap();
  clock->advance(50s);  // 48 s is a cycle start: 2 s into an inhale
  EXPECT_EQ(model.step(), BreatheStep::breatheIn);
  clock->advance(14s);  // the run ends at 64 s, as the next inhale begins
  EXPECT_EQ(model.step(), BreatheStep::finished);
  model.startCalmBreathing();
  EXPECT_EQ(starts, 2);
  EXPECT_EQ(model.countdownSeconds(), 64);
  clock->advance(4s);
  EXPECT_EQ(model.step(), BreatheStep::hold);
}

TEST_F(CalmBreatheModelTest, StoppingDuringAHoldStaysIdleAfterThePendingWait) {
  model.tap();
  clock->advance(5s);
  ASSERT_EQ(model.step(), BreatheStep::hold);
  model.tap();
  EXPECT_EQ(model.step(), BreatheStep::idle);
  EXPECT_DOUBLE_EQ(model.animatedSize(), 100.0);
  EXPECT_TRUE(model.firstInhale());
  EXPECT_FALSE(model.countdownRunning());
  EXPECT_EQ(model.countdownSeconds(), 64);
  clock->advance(10s);
  EXPECT_EQ(model.step(), BreatheStep::idle);
  EXPECT_DOUBLE_EQ(model.animatedSize(), 100.0);
  EXPECT_EQ(model.countdownSeconds(), 64);
}

TEST_F(CalmBreatheModelTest, ARestartWithinTheHoldIsNotReversedByTheOldRunsWait) {
  model.tap();
  clock->advance(5s);  // hold after the first inhale; its wait ends at 8 s
  model.tap();
  clock->advance(1s);
  model.tap();  // a new inhale from 6 s to 10 s
  clock->advance(3s);  // 9 s: the old wait has passed
  EXPECT_EQ(model.step(), BreatheStep::breatheIn);
  clock->advance(1s);
  EXPECT_EQ(model.step(), BreatheStep::hold);
  // The old countdown is gone too: one second per second.
  EXPECT_EQ(model.countdownSeconds(), 60);
}

TEST_F(CalmBreatheModelTest, TheFullRingIsHiddenOnTheFirstInhaleAndFadesOnLaterOnes) {
  model.tap();
  EXPECT_DOUBLE_EQ(model.progressBarOpacity(), 0.0);
  clock->advance(4s);  // hold: the hold ring fills
  clock->advance(2s);
  EXPECT_GT(model.holdProgress(), 0.5);
  EXPECT_DOUBLE_EQ(model.progressBarOpacity(), 0.0);
  clock->advance(2s);  // exhale begins at the full size: the full ring takes over
  ASSERT_EQ(model.step(), BreatheStep::breatheOut);
  EXPECT_DOUBLE_EQ(model.progressBarOpacity(), 1.0);
  EXPECT_DOUBLE_EQ(model.holdProgress(), 0.0);
  clock->advance(2s);
  EXPECT_DOUBLE_EQ(model.progressBarOpacity(), 0.0);  // grown 90 px away from the maximum
  clock->advance(6s);  // second inhale begins at 100
  ASSERT_EQ(model.step(), BreatheStep::breatheIn);
  EXPECT_DOUBLE_EQ(model.progressBarOpacity(), 1.0);
  clock->advance(2s);
  EXPECT_DOUBLE_EQ(model.progressBarOpacity(), 0.0);
}

}  // namespace
