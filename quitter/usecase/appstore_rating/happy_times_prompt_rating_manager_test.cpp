#include "quitter/usecase/appstore_rating/happy_times_prompt_rating_manager.h"

#include <gtest/gtest.h>

#include <QJsonObject>

#include "quitter/notifications/opened_notifications_database.h"
#include "quitter/usecase/appstore_rating/appstore_rating_test_support.h"

namespace {

// Counts the quick reviews asked for.
class CountingQuickReviews : public AppStoreRatingManager {
 public:
  QCoro::Task<> showDialogIfNeeded(QWidget*) override { co_return; }
  QCoro::Task<> showRateDialog(QWidget*) override { co_return; }
  QCoro::Task<> launchQuickReview() override {
    ++reviews;
    co_return;
  }
  QCoro::Task<bool> openStoreListing() override { co_return true; }
  QString label(const AppLocalizations&) const override { return {}; }
  int reviews = 0;
};

class HappyTimesPromptRatingManagerTest : public ::testing::Test {
 protected:
  void TearDown() override {
    services.reset();
    ServiceRegistry::instance().reset();
  }

  // One start with `opened` launches from a notification so far; true when a review was asked.
  bool startAfter(qint64 opened) {
    // The count is written under the key that the database below is given, so the manager reads it
    // as a real start would.
    waitForTask(services->preferences->setInt(OpenedNotificationsDatabase::kKey, opened));
    // Events of earlier starts are dropped, so the list describes this start alone.
    services->analytics->events.clear();
    // A new counter per start makes the comparison with 1 mean exactly one request in this start.
    auto rating = std::make_shared<CountingQuickReviews>();
    waitForTask(HappyTimesPromptRatingManager(
                    services->eligibility,
                    std::make_shared<OpenedNotificationsDatabase>(
                        services->preferences, OpenedNotificationsDatabase::kKey),
                    rating)
                    .showPromptRatingIfNeeded());
    return rating->reviews == 1;
  }

  std::unique_ptr<RatingTestServices> services = std::make_unique<RatingTestServices>();
};

}  // namespace

TEST_F(HappyTimesPromptRatingManagerTest, EveryFourthLaunchFromANotificationAsksForAReview) {
  for (const qint64 opened : {4, 8, 12}) {
    EXPECT_TRUE(startAfter(opened)) << opened;
    ASSERT_EQ(services->analytics->eventNames(), QStringList{"rating_prompt_requested"});
    EXPECT_EQ(services->analytics->events[0].parameters,
              QJsonObject({{"reason", "likes notifications"}, {"opened_notifications", opened}}));
  }
  // Every start while the count stays at a multiple of 4.
  EXPECT_TRUE(startAfter(12));
  // Zero covers the guard for users who never opened a notification; 10 shows that an even count
  // is not enough, since 10 % 4 is 2.
  for (const qint64 opened : {0, 1, 3, 5, 10}) {
    EXPECT_FALSE(startAfter(opened)) << opened;
    EXPECT_TRUE(services->analytics->events.isEmpty()) << opened;
  }
}

TEST_F(HappyTimesPromptRatingManagerTest, AUserWhoMayNotBeAskedGetsNoReview) {
  waitForTask(services->eligibility->setUserNotEligibleToRateTheApp());
  // The new process loads the eligibility from the store again, so the test also proves that the
  // refusal was saved and not just remembered.
  services->nextProcess();
  // A count of 8 would ask an eligible user, so the eligibility alone stops this one.
  EXPECT_FALSE(startAfter(8));
  EXPECT_TRUE(services->analytics->events.isEmpty());
}
