/*
 * Checks the name and the parameters of each event the tracker can log, using a table of calls and
 * a fake analytics service in the registry. One loop runs the rows, so a new event needs only a
 * new row.
 */
#include "quitter/notifications/notification_permission_prompt_tracker.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/service_registry.h"
#include "testing/fake_analytics.h"

namespace {

class NotificationPermissionPromptTrackerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ServiceRegistry::instance().reset();
    // The tracker takes no analytics argument; registering the fake here is what lets the test see
    // its events.
    ServiceRegistry::instance().registerSingleton<Analytics>(analytics);
  }
  void TearDown() override { ServiceRegistry::instance().reset(); }

  std::shared_ptr<FakeAnalytics> analytics = std::make_shared<FakeAnalytics>();
  NotificationPermissionPromptTracker tracker;
};

// One row: the call to make, the event name it must log and the exact parameters, which are empty
// for the mention dialog.
struct PromptEventCase {
  std::function<void(const NotificationPermissionPromptTracker&)> track;
  const char* event;
  QJsonObject parameters;
};

TEST_F(NotificationPermissionPromptTrackerTest, EachPromptEventCarriesItsScreenWhereItHasOne) {
  using Context = NotificationPermissionBannerContext;
  const PromptEventCase cases[] = {
      {[](auto& t) { t.trackBannerShown(Context::achievements); },
       "notification_permission_banner_shown", {{"screen", "achievements"}}},
      {[](auto& t) { t.trackBannerGranted(Context::health); },
       "notification_permission_banner_granted", {{"screen", "health"}}},
      {[](auto& t) { t.trackBannerDismissed(Context::mentions); },
       "notification_permission_banner_dismissed", {{"screen", "mentions"}}},
      {[](auto& t) { t.trackBannerAllowTapped(Context::health); },
       "notification_permission_banner_allow_tapped", {{"screen", "health"}}},
      {[](auto& t) { t.trackMentionDialogShown(); }, "mention_notification_prompt_shown", {}},
      {[](auto& t) { t.trackMentionDialogDismissed(); }, "mention_notification_prompt_dismissed",
       {}},
      {[](auto& t) { t.trackMentionDialogYesTapped(); }, "mention_notification_prompt_yes_tapped",
       {}},
      {[](auto& t) { t.trackMentionDialogGranted(); }, "mention_notification_prompt_granted", {}},
  };
  for (const PromptEventCase& c : cases) {
    // Drops the event of the previous row, so that index 0 belongs to this one.
    analytics->events.clear();
    c.track(tracker);
    // An assertion rather than an expectation, because the lines below read the first element.
    ASSERT_EQ(analytics->events.size(), 1) << c.event;
    EXPECT_EQ(analytics->events[0].name, c.event);
    EXPECT_EQ(analytics->events[0].parameters, c.parameters) << c.event;
  }
}

}  // namespace
