#include "quitter/usecase/onboarding/ui/request_enable_notifications_page.h"

#include <gtest/gtest.h>

#include "quitter/usecase/onboarding/api/next_button.h"
#include "quitter/usecase/onboarding/onboarding_test_support.h"
#include "quitter/usecase/onboarding/ui/request_enable_notifications_screen.h"
#include "testing/common/screen_fixture.h"

namespace {

using namespace std::chrono_literals;

class NotificationsPageTest : public OnboardingTest {
 protected:
  RequestEnableNotificationsPage* show(ScreenFixture& f) {
    auto* page = new RequestEnableNotificationsPage([this] { ++finishes; }, [] {});
    f.screen->layout()->addWidget(page);
    ScreenFixture::settle();
    return page;
  }

  int finishes = 0;
};

TEST_F(NotificationsPageTest, MaybeLaterFinishesAfterHalfASecond) {
  ScreenFixture f;
  RequestEnableNotificationsPage* page = show(f);
  f.click(page->findChild<QWidget*>("maybe_later_button"));
  EXPECT_TRUE(page->isFinishing());
  clock->advance(499ms);
  ScreenFixture::settle();
  EXPECT_EQ(finishes, 0);
  clock->advance(1ms);
  ScreenFixture::settle();
  EXPECT_EQ(finishes, 1);
  // The prompt counts as dealt with, so the home screen does not offer it at once.
  EXPECT_TRUE(preferences->getString(NotificationPermissionDatabase::kSkippedDateKey));
}

TEST_F(NotificationsPageTest, ADenialTurnsTheButtonIntoTheSettingsButton) {
  permissions->answerToRequest = AuthorizationStatus::denied;
  ScreenFixture f;
  RequestEnableNotificationsPage* page = show(f);
  auto* allow = page->findChild<NextButton*>("allow_notifications_button");
  EXPECT_EQ(allow->shownLabel(), "Receive notifications");
  f.click(allow->findChild<QWidget*>("next_button"));
  EXPECT_EQ(page->outcome(), RequestEnableNotificationsPage::Outcome::denied);
  EXPECT_EQ(allow->shownLabel(), "Open notifications settings");
  EXPECT_EQ(permissions->requests.size(), 1);

  f.click(allow->findChild<QWidget*>("next_button"));
  EXPECT_EQ(permissions->settingsPagesOpened, 1);
  EXPECT_EQ(permissions->requests.size(), 1);
  EXPECT_EQ(finishes, 0);
  EXPECT_TRUE(page->findChild<QWidget*>("notifications_question_view")->isEnabled());
}

TEST_F(NotificationsPageTest, AGrantShowsTheGrantedViewWhoseButtonFinishes) {
  permissions->answerToRequest = AuthorizationStatus::authorized;
  ScreenFixture f;
  RequestEnableNotificationsPage* page = show(f);
  page->allow();
  ScreenFixture::settle();
  EXPECT_EQ(page->outcome(), RequestEnableNotificationsPage::Outcome::granted);
  EXPECT_FALSE(page->findChild<QWidget*>("notifications_question_view")->isEnabled());
  auto* finish = page->findChild<NextButton*>("notifications_allowed_finish_button");
  EXPECT_EQ(finish->shownLabel(), "Finish");
  f.click(finish->findChild<QWidget*>("next_button"));
  clock->advance(500ms);
  ScreenFixture::settle();
  EXPECT_EQ(finishes, 1);
}

TEST_F(NotificationsPageTest, AnUnclearAnswerLeavesTheQuestion) {
  permissions->answerToRequest = AuthorizationStatus::provisional;
  ScreenFixture f;
  RequestEnableNotificationsPage* page = show(f);
  page->allow();
  ScreenFixture::settle();
  EXPECT_FALSE(page->outcome());
  EXPECT_EQ(page->findChild<NextButton*>("allow_notifications_button")->shownLabel(),
            "Receive notifications");
}

struct LaunchedFromCase {
  RequestEnableNotificationsScreen::LaunchedFrom from;
  bool landsHome;
};

class NotificationsScreenTest : public NotificationsPageTest,
                                public ::testing::WithParamInterface<LaunchedFromCase> {};

TEST_P(NotificationsScreenTest, FinishingPopsBackHomeOrReplacesTheStackWithHome) {
  ScreenFixture f;
  f.navigator->push(std::make_unique<Route>(new RequestEnableNotificationsScreen(GetParam().from),
                                            RouteSettings{}));
  ScreenFixture::settle();
  ASSERT_EQ(f.navigator->routeCount(), 2);
  f.click(f.find<QWidget>("maybe_later_button"));
  clock->advance(500ms);
  ScreenFixture::settle();
  EXPECT_EQ(f.navigator->routeCount(), 1);
  EXPECT_EQ(f.topPage()->objectName(), GetParam().landsHome ? "home_screen" : "first_screen");
}

using LaunchedFrom = RequestEnableNotificationsScreen::LaunchedFrom;
INSTANTIATE_TEST_SUITE_P(Origins, NotificationsScreenTest,
                         ::testing::Values(LaunchedFromCase{LaunchedFrom::home, false},
                                           LaunchedFromCase{LaunchedFrom::signIn, true},
                                           LaunchedFromCase{LaunchedFrom::debug, true}));

}  // namespace
