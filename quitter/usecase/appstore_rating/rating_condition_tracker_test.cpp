/*
 * Checks the prompt's conditions through simulated app starts and a clock that the tests move by
 * hand. starts() switches to a new process and sets its tracker up, so a count of starts becomes
 * the same count of stored launches. The tests then compare both the stored preferences and the
 * tracker's own answer, because a later start sees only what was stored.
 */
#include "quitter/usecase/appstore_rating/rating_condition_tracker.h"

#include <gtest/gtest.h>

#include "quitter/usecase/appstore_rating/appstore_rating_test_support.h"

using namespace std::chrono_literals;

namespace {

class RatingConditionTrackerTest : public ::testing::Test {
 protected:
  // The registry is a process-wide singleton that outlives the fixture, so it is reset here to
  // keep one test's services out of the next.
  void TearDown() override {
    services.reset();
    ServiceRegistry::instance().reset();
  }

  // `count` app starts, each setting its own tracker up.
  void starts(int count) {
    // The tracker is looked up again on each turn, after the process has changed; a pointer kept
    // from before would be the earlier process's tracker, already set up.
    for (int i = 0; i < count; ++i) {
      services->nextProcess();
      waitForTask(services->tracker->setUpIfNeeded());
    }
  }
  QDateTime storedDate() const {
    // A missing date reads as one millisecond before the epoch, which equals none of the expected
    // dates, so the comparison fails instead of passing by chance.
    return QDateTime::fromMSecsSinceEpoch(
        services->stored(RatingConditionTracker::kMinimumDateKey).value_or(-1), Qt::UTC);
  }

  std::unique_ptr<RatingTestServices> services = std::make_unique<RatingTestServices>();
};

}  // namespace

TEST_F(RatingConditionTrackerTest, AFreshInstallIsDueAfterSevenDaysAndTenStarts) {
  const QDateTime installed = services->clock->now();
  starts(1);
  EXPECT_EQ(storedDate(), installed.addDays(7));
  EXPECT_EQ(services->stored(RatingConditionTracker::kLaunchesKey), 1);
  starts(8);
  // Day 8 is already past the minimum date, so the launch count, 1 + 8 = 9, is the only condition
  // that still holds the prompt back.
  services->clock->setNow(installed.addDays(8));
  EXPECT_FALSE(services->tracker->shouldOpenDialog()) << "nine starts";
  starts(1);
  EXPECT_EQ(services->stored(RatingConditionTracker::kLaunchesKey), 10);
  EXPECT_TRUE(services->tracker->shouldOpenDialog());
  // The date is kept from the first start: only its moment counts, not the last start's.
  EXPECT_EQ(storedDate(), installed.addDays(7));
  services->clock->setNow(installed.addDays(7));
  EXPECT_FALSE(services->tracker->shouldOpenDialog()) << "the date itself is not after it";
  services->clock->setNow(installed.addDays(7).addMSecs(1));
  EXPECT_TRUE(services->tracker->shouldOpenDialog());
}

TEST_F(RatingConditionTrackerTest, AProcessCountsOneLaunchHoweverOftenItIsSetUp) {
  waitForTask(services->tracker->setUpIfNeeded());
  waitForTask(services->tracker->setUpIfNeeded());
  // Two rating operations at once.
  services->nextProcess();
  // A QCoro task starts running when it is called, so the second call is made before the first is
  // awaited and must find the set-up already claimed.
  QCoro::Task<> first = services->tracker->setUpIfNeeded();
  QCoro::Task<> second = services->tracker->setUpIfNeeded();
  waitForTask(std::move(first));
  waitForTask(std::move(second));
  // One launch from the first process and one from the second, despite four calls.
  EXPECT_EQ(services->stored(RatingConditionTracker::kLaunchesKey), 2);
}

// Waiting takes 10 launches off and moves the date 7 days from now; rating and refusing end
// the prompt for good.
TEST_F(RatingConditionTrackerTest, EachEventChangesTheConditionsAsItShould) {
  // Launches start at 12, so a postponement leaves 12 - 10 = 2. daysAhead is counted from day 30:
  // an untouched date of day 7 lies 7 - 30 = -23 days ahead.
  const struct {
    RatingEvent event;
    qint64 launches;
    int daysAhead;
    bool ended;
  } cases[] = {
      {RatingEvent::laterButtonPressed, 2, 7, false},
      {RatingEvent::requestReview, 2, 7, false},
      {RatingEvent::rateButtonPressed, 12, -23, true},
      {RatingEvent::noButtonPressed, 12, -23, true},
      {RatingEvent::dialogOpen, 12, -23, false},
  };
  for (const auto& c : cases) {
    // Each case needs its own services, or the launches and the end flag of the case before would
    // carry over.
    services.reset();
    ServiceRegistry::instance().reset();
    services = std::make_unique<RatingTestServices>();
    const QDateTime installed = services->clock->now();
    starts(12);
    services->clock->setNow(installed.addDays(30));
    ASSERT_TRUE(services->tracker->shouldOpenDialog());
    waitForTask(services->tracker->callEvent(c.event));
    const auto event = static_cast<int>(c.event);
    EXPECT_EQ(services->stored(RatingConditionTracker::kLaunchesKey), c.launches) << event;
    EXPECT_EQ(storedDate(), services->clock->now().addDays(c.daysAhead)) << event;
    EXPECT_EQ(services->preferences->getBool(RatingConditionTracker::kDoNotOpenAgainKey)
                  .value_or(false),
              c.ended)
        << event;
    // As the next start reads them.
    starts(1);
    // The extra start gives 3 launches after a postponement and 13 otherwise. Only dialogOpen
    // leaves the count, the date and the flag all in the prompt's favour.
    EXPECT_EQ(services->tracker->shouldOpenDialog(), c.event == RatingEvent::dialogOpen) << event;
  }
}

TEST_F(RatingConditionTrackerTest, AfterLaterThePromptReturnsSevenDaysAndTenStartsOn) {
  const QDateTime installed = services->clock->now();
  starts(10);
  services->clock->setNow(installed.addDays(10));
  ASSERT_TRUE(services->tracker->shouldOpenDialog());
  waitForTask(services->tracker->callEvent(RatingEvent::laterButtonPressed));
  // 10 - 10 = 0, so the full ten starts are needed again.
  EXPECT_EQ(services->stored(RatingConditionTracker::kLaunchesKey), 0);
  starts(10);
  // Postponed on day 10, the date is now day 17; the launches suffice by then, and only the strict
  // comparison keeps the prompt closed.
  services->clock->setNow(installed.addDays(17));
  EXPECT_FALSE(services->tracker->shouldOpenDialog()) << "seven days exactly";
  services->clock->advance(1s);
  EXPECT_TRUE(services->tracker->shouldOpenDialog());
}

TEST_F(RatingConditionTrackerTest, TheStoreLauncherOpensTheListingInTheStoresApp) {
  waitForTask(services->tracker->launchStore());
  ASSERT_EQ(services->opener->calls.size(), 1);
  EXPECT_EQ(services->opener->calls[0].url, RatingTestServices::kListing);
  EXPECT_EQ(services->opener->calls[0].mode, LaunchMode::externalApplication);
}

TEST_F(RatingConditionTrackerTest, AResetStartsTheConditionsAgainAndEachReadsAsText) {
  const QDateTime installed = services->clock->now();
  starts(12);
  waitForTask(services->tracker->callEvent(RatingEvent::noButtonPressed));
  services->clock->setNow(installed.addDays(30));
  // Refusing changes the flag alone, so the texts still show the first date and all 12 launches.
  EXPECT_EQ(services->tracker->conditionTexts(),
            (QStringList{"MinimumDaysCondition(minDays: 7, remindDays: 7, minimumDate: " +
                             installed.addDays(7).toString(Qt::ISODate) + ")",
                         "MinimumAppLaunchesCondition(minLaunches: 10, remindLaunches: 10, "
                         "launches: 12)",
                         "DoNotOpenAgainCondition(doNotOpenAgain: true)"}));

  waitForTask(services->tracker->reset());
  EXPECT_FALSE(services->tracker->shouldOpenDialog());
  // Reset on day 30 counts seven days from then: 30 + 7 = 37.
  EXPECT_EQ(storedDate(), installed.addDays(37));
  EXPECT_EQ(services->stored(RatingConditionTracker::kLaunchesKey), 0);
  EXPECT_TRUE(services->tracker->conditionTexts().last().endsWith("(doNotOpenAgain: false)"));
  // Due again after seven days and ten starts, as on a first install.
  starts(10);
  // Day 38 is the first whole day after the new date, and the ten starts have brought the count
  // from 0 to 10.
  services->clock->setNow(installed.addDays(38));
  EXPECT_TRUE(services->tracker->shouldOpenDialog());
}
