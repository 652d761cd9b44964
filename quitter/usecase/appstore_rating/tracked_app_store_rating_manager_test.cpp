/*
 * Drives the rating manager from its public calls to the visible sheet, the analytics, the stored
 * conditions and the store launcher. A prompt stays suspended while its sheet is open, so the
 * fixture keeps the running task in pending; startShowsTheSheet() fills it, and choose() or the
 * test itself waits for it to end. Tests that need a due prompt call makeDue() first, and the
 * review's availability and the platform are set by hand.
 */
#include "quitter/usecase/appstore_rating/tracked_app_store_rating_manager.h"

#include <gtest/gtest.h>

#include <QJsonObject>

#include "common/widget/app_svg.h"
#include "quitter/usecase/appstore_rating/app_store.h"
#include "quitter/usecase/appstore_rating/appstore_rating_test_support.h"
#include "quitter/usecase/appstore_rating/rate_app_bottom_sheet.h"
#include "testing/common/screen_fixture.h"
#include "testing/qt_printers.h"

namespace {

class TrackedAppStoreRatingManagerTest : public ::testing::Test {
 protected:
  // The screen goes before the services and the registry, so no widget of the test is left when
  // they are dropped.
  void TearDown() override {
    fixture.reset();
    services.reset();
    ServiceRegistry::instance().reset();
  }

  // Ten starts over ten days: the automatic prompt is due at the next look.
  void makeDue() {
    const QDateTime installed = services->clock->now();
    for (int i = 0; i < 10; ++i) {
      services->nextProcess();
      waitForTask(services->tracker->setUpIfNeeded());
    }
    // The clock moves only after the ten set-ups, so the minimum date is day 7 and the clock then
    // stands at day 10, with ten launches counted.
    services->clock->setNow(installed.addDays(10));
  }
  // Asks for the automatic prompt; true when the sheet came up (false: the prompt ended).
  bool promptShowsTheSheet() { return startShowsTheSheet(services->manager->showDialogIfNeeded(fixture->screen)); }
  bool startShowsTheSheet(QCoro::Task<> prompt) {
    // Kept in a member because the task can't finish until the sheet closes, which happens after
    // this function has returned.
    pending = std::move(prompt);
    // The tracker's writes end on the store's thread.
    EXPECT_TRUE(QTest::qWaitFor([this] { return sheet() != nullptr || pending.isReady(); }, 5000))
        << "neither a sheet nor the end of the prompt";
    ScreenFixture::settle();
    return sheet() != nullptr;
  }
  QWidget* sheet() const { return fixture->find("rate_app_bottom_sheet"); }
  // Returns void because ASSERT_NE leaves the function with a plain return. Waiting for pending
  // after the click means the choice is fully stored and reported when the caller goes on.
  void choose(const char* button) {
    QWidget* target = fixture->find(button);
    ASSERT_NE(target, nullptr) << button;
    fixture->click(target);
    waitForTask(std::move(pending));
  }
  QStringList events() const { return services->analytics->eventNames(); }
  qint64 launches() const {
    // -1 stands for no stored count. It is also a reachable number, since postponing can take the
    // count below zero.
    return services->stored(RatingConditionTracker::kLaunchesKey).value_or(-1);
  }
  bool ended() const {
    return services->preferences->getBool(RatingConditionTracker::kDoNotOpenAgainKey)
        .value_or(false);
  }

  std::unique_ptr<RatingTestServices> services = std::make_unique<RatingTestServices>();
  std::unique_ptr<ScreenFixture> fixture = std::make_unique<ScreenFixture>();
  QCoro::Task<> pending;
};

}  // namespace

TEST_F(TrackedAppStoreRatingManagerTest, TheSheetComesOnlyOnceThePromptIsDue) {
  // On a fresh install one launch is counted and the date lies seven days ahead, so the prompt
  // ends without a sheet.
  EXPECT_FALSE(promptShowsTheSheet());
  waitForTask(std::move(pending));
  EXPECT_TRUE(events().isEmpty());
  EXPECT_EQ(launches(), 1) << "the look set the tracker up";
  makeDue();
  ASSERT_TRUE(promptShowsTheSheet());
  EXPECT_EQ(events(), QStringList{"rate_dialog_shown"});
  auto* picture = sheet()->findChild<AppSvg*>();
  ASSERT_NE(picture, nullptr);
  EXPECT_TRUE(picture->isLoaded()) << picture->assetPath().toStdString();
  EXPECT_EQ(picture->assetPath(), AppSvg::vecAssetPath(RateAppBottomSheet::kPicture));
  // Closes the sheet and lets its task finish before the fixture is torn down.
  choose("rate_app_later");
}

// Each choice is reported and changes the prompt's conditions; only rating opens the store.
TEST_F(TrackedAppStoreRatingManagerTest, EachChoiceIsReportedAndKept) {
  // makeDue() leaves 10 launches: postponing takes them to 0, while rating or refusing keeps 10
  // and sets the end flag. The null button stands for closing the sheet without a choice.
  const struct {
    const char* button;
    const char* event;
    qint64 launches;
    bool ended;
    int storeVisits;
  } cases[] = {
      {"rate_app_rate_now", "rate_dialog_rate_clicked", 10, true, 1},
      {"rate_app_later", "rate_dialog_later_clicked", 0, false, 0},
      {"rate_app_dont_ask_again", "rate_dialog_dont_ask_again_clicked", 10, true, 0},
      {nullptr, "rate_dialog_dismissed", 0, false, 0},
  };
  for (const auto& c : cases) {
    const std::string which = c.button ? c.button : "dismissed";
    // Taken down in the same order as in TearDown(), so a case starts with fresh preferences and
    // no recorded events.
    fixture.reset();
    services.reset();
    ServiceRegistry::instance().reset();
    services = std::make_unique<RatingTestServices>();
    fixture = std::make_unique<ScreenFixture>();
    makeDue();
    ASSERT_TRUE(promptShowsTheSheet()) << which;
    if (c.button) {
      choose(c.button);
    } else {
      // Popping without a value gives show() no done result, so it reports a dismissal but stores
      // the same postponement as the later button.
      fixture->navigator->pop(std::nullopt);
      ScreenFixture::settle();
      waitForTask(std::move(pending));
    }
    EXPECT_EQ(sheet(), nullptr) << which;
    // Comparing the whole list also proves that no second choice was logged.
    EXPECT_EQ(events(), (QStringList{"rate_dialog_shown", c.event})) << which;
    EXPECT_EQ(launches(), c.launches) << which;
    EXPECT_EQ(ended(), c.ended) << which;
    ASSERT_EQ(services->opener->calls.size(), c.storeVisits) << which;
    if (c.storeVisits) {
      EXPECT_EQ(services->opener->calls[0].url, RatingTestServices::kListing);
    }
  }
}

TEST_F(TrackedAppStoreRatingManagerTest, AUserWhoMayNotBeAskedIsNeverPromptedAfterRestartsEither) {
  makeDue();
  waitForTask(services->eligibility->setUserNotEligibleToRateTheApp());
  // A new process shows that the withdrawn eligibility was stored and not just held in memory.
  services->nextProcess();
  EXPECT_FALSE(services->eligibility->isUserEligibleToRateTheApp());
  EXPECT_FALSE(promptShowsTheSheet());
  waitForTask(std::move(pending));
  EXPECT_TRUE(events().isEmpty());
  // This would be the eleventh start, but the eligibility check returns before setUpIfNeeded(), so
  // the count stays at 10.
  EXPECT_EQ(launches(), 10) << "the prompt stopped before counting";
}

// The desktop has no in-app review: the rate dialog is always the app's sheet, and the quick
// review does nothing at all.
TEST_F(TrackedAppStoreRatingManagerTest, WithoutANativeReviewTheSheetStandsInAndTheQuickReviewIsSilent) {
  // iOS reaches the sheet because no review is available, Android because its availability isn't
  // asked for at all.
  for (const WrappedPlatform platform : {WrappedPlatform::iOS, WrappedPlatform::android}) {
    services->platform->overrideWrappedPlatform(platform);
    ASSERT_TRUE(startShowsTheSheet(services->manager->showRateDialog(fixture->screen)))
        << static_cast<int>(platform);
    choose("rate_app_later");
  }
  services->analytics->events.clear();
  // A new process has a tracker that isn't set up yet, so a launch counted by the quick review
  // would show in the stored number.
  services->nextProcess();
  waitForTask(services->manager->launchQuickReview());
  EXPECT_EQ(services->review->reviews, 0);
  EXPECT_TRUE(events().isEmpty());
  EXPECT_FALSE(ended());
  // The first dialog's set-up makes 1, and the two postponements give 1 - 10 - 10 = -19.
  EXPECT_EQ(launches(), -19) << "two later choices, and no launch counted by the quick review";
}

// Where the platform has its own review dialog: iOS asks for it and postpones the prompt;
// Android keeps the app's sheet.
TEST_F(TrackedAppStoreRatingManagerTest, ANativeReviewReplacesTheSheetExceptOnAndroid) {
  services->review->available = true;
  waitForTask(services->manager->showRateDialog(fixture->screen));
  EXPECT_EQ(services->review->reviews, 1);
  EXPECT_EQ(sheet(), nullptr);
  ASSERT_EQ(events(), QStringList{"rating_prompt_requested"});
  EXPECT_EQ(services->analytics->events[0].parameters,
            QJsonObject({{"reason", "rate dialog flow"}}));
  // One launch from the set-up minus ten for the review request: 1 - 10 = -9.
  EXPECT_EQ(launches(), -9);

  // The review is still available here, so only the platform makes the difference.
  services->platform->overrideWrappedPlatform(WrappedPlatform::android);
  ASSERT_TRUE(startShowsTheSheet(services->manager->showRateDialog(fixture->screen)));
  choose("rate_app_dont_ask_again");
  // Still the one request made on iOS; the Android dialog added none.
  EXPECT_EQ(services->review->reviews, 1);
}

TEST_F(TrackedAppStoreRatingManagerTest, AnAvailableQuickReviewEndsTheAutomaticPrompt) {
  services->review->available = true;
  // The prompt is due beforehand, so the missing sheet below can only come from the quick review
  // having ended it.
  makeDue();
  waitForTask(services->manager->launchQuickReview());
  EXPECT_EQ(services->review->reviews, 1);
  EXPECT_TRUE(ended());
  EXPECT_FALSE(promptShowsTheSheet());
  waitForTask(std::move(pending));
}

TEST_F(TrackedAppStoreRatingManagerTest, TheStoreListingOpensAndEndsTheAutomaticPrompt) {
  makeDue();
  waitForTask(services->manager->openStoreListing());
  ASSERT_EQ(services->opener->calls.size(), 1);
  EXPECT_EQ(services->opener->calls[0].url, RatingTestServices::kListing);
  EXPECT_TRUE(ended());
  EXPECT_FALSE(promptShowsTheSheet());
  // The task has ended already, since startShowsTheSheet() waits for a sheet or the end; this
  // collects it before the next call.
  waitForTask(std::move(pending));
  // The settings' row still opens it.
  EXPECT_TRUE(waitForTask(services->manager->openStoreListing()));
  EXPECT_EQ(services->opener->calls.size(), 2);
}

// With nothing to open the page (no browser), the caller learns it; the prompt is over anyway.
TEST_F(TrackedAppStoreRatingManagerTest, AListingNothingOpensAnswersFalse) {
  makeDue();
  // Makes the launcher report failure, which must travel through launchStore() to the caller
  // without stopping the end flag from being stored.
  services->opener->answer = false;
  EXPECT_FALSE(waitForTask(services->manager->openStoreListing()));
  EXPECT_EQ(services->opener->calls.size(), 1);
  EXPECT_TRUE(ended());
}

TEST_F(TrackedAppStoreRatingManagerTest, TheRowNamesThePlatformsStore) {
  const AppLocalizations& texts = *fixture->texts;
  const struct {
    WrappedPlatform platform;
    const char* label;
  } cases[] = {{WrappedPlatform::android, "Rate the app on Google Play"},
               {WrappedPlatform::iOS, "Rate the app on the App Store"},
               {WrappedPlatform::macOS, "Rate the app on the App Store"}};
  for (const auto& c : cases) {
    // label() builds a new AppStore on each call, so the override takes effect on the same
    // manager.
    services->platform->overrideWrappedPlatform(c.platform);
    EXPECT_EQ(services->manager->label(texts), c.label) << static_cast<int>(c.platform);
  }
}

TEST_F(TrackedAppStoreRatingManagerTest, TheStoreIsTheOneOfThePlatform) {
  services->platform->overrideWrappedPlatform(WrappedPlatform::android);
  EXPECT_EQ(AppStore(services->platform).type(), AppStoreType::googlePlay);
  EXPECT_EQ(AppStore(services->platform).listing().host(), "play.google.com");
  services->platform->overrideWrappedPlatform(WrappedPlatform::iOS);
  EXPECT_EQ(AppStore(services->platform).type(), AppStoreType::appleAppStore);
  EXPECT_EQ(AppStore(services->platform).listing().host(), "apps.apple.com");
  services->platform->overrideWrappedPlatform(WrappedPlatform::macOS);
  // A desktop has no store type of its own; label() catches this exception and names the App
  // Store.
  EXPECT_THROW(AppStore(services->platform).type(), NotMobileOSException);
}
