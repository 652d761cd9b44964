/*
 * Drives the screen as a developer would, tapping buttons by their labels, and checks both the
 * texts on the page and the state of the services behind it. The notification centre is a fake
 * that records what is shown and pending; the live sessions switch and the developer actions are
 * the real classes. Handlers that start coroutines finish after the tap, so their results are
 * awaited with `waitUntil`, while synchronous ones are checked at once.
 */
#include "quitter/usecase/debug/debug_notifications_screen.h"

#include "platform/detached_task.h"
#include "platform/preference_store.h"
#include "quitter/infrastructure/app_run_tracker.h"
#include "quitter/infrastructure/developer_action_names.h"
#include "quitter/infrastructure/developer_actions.h"
#include "quitter/notifications/notification_permission_banner_cadence.h"
#include "quitter/usecase/community/api/mention_notification_prompt_cadence.h"
#include "quitter/usecase/debug/debug_test_support.h"
#include "quitter/usecase/live_sessions/api/live_sessions_debug_switch.h"
#include "testing/fake_local_notification_centre.h"

namespace {

// Holds the services as shared pointers and registers the same objects, so a test can inspect
// exactly what the screen has used.
class DebugNotificationsScreenTest : public DebugToolsTest {
 protected:
  void SetUp() override {
    // Runs first because the base prepares what the rest builds on. The services are registered
    // before the screen opens, as its handlers look them up when tapped.
    DebugToolsTest::SetUp();
    auto& registry = ServiceRegistry::instance();
    registry.registerSingleton<LocalNotificationCentre>(centre);
    registry.registerSingleton<LiveSessionsDebugSwitch>(liveSwitch);
    // A feature's health notification in five seconds, as the health feature schedules it.
    actions->add(DeveloperActionNames::kHealthNotificationInFiveSeconds, [this](QWidget* context) {
      // Records the widget the action was run over, which shows both that it ran and how often.
      ran << context;
      runDetached(centre->zonedSchedule(4, "Sense of taste", "Your taste is back",
                                        clock->now().addSecs(5), {}, QString("{\"id\":\"taste\"}")),
                  "scheduling");
    });
    registry.registerSingleton<DeveloperActions>(actions);
    screen = new DebugNotificationsScreen;
    open(screen);
  }

  // Flattens the list into one sequence of label texts: a single request gives three, namely id
  // with title, body and payload.
  QStringList pendingTexts() const {
    QStringList texts;
    for (QWidget* block : fixture.window.findChildren<QWidget*>("debug_pending_request")) {
      for (QLabel* line : block->findChildren<QLabel*>()) texts << line->text();
    }
    return texts;
  }
  QString count() const { return fixture.find<QLabel>("debug_pending_count")->text(); }

  std::shared_ptr<FakeLocalNotificationCentre> centre =
      std::make_shared<FakeLocalNotificationCentre>();
  std::shared_ptr<LiveSessionsDebugSwitch> liveSwitch = std::make_shared<LiveSessionsDebugSwitch>();
  std::shared_ptr<DeveloperActions> actions = std::make_shared<DeveloperActions>();
  QList<QWidget*> ran;
  DebugNotificationsScreen* screen = nullptr;
};

TEST_F(DebugNotificationsScreenTest, AScheduledNotificationIsListedOnceThePendingListIsAskedFor) {
  EXPECT_EQ(count(), "PendingNotificationsRequests: 0");
  tap("Show a health notification in 5 seconds");
  EXPECT_EQ(ran, QList<QWidget*>{screen}) << "the feature's action, over this screen";
  // Running an action must not refresh the list by itself, although the centre already holds the
  // notification.
  EXPECT_EQ(count(), "PendingNotificationsRequests: 0") << "the list is read only when asked";
  tap("Show pending notifications requests");
  // The count is set in the same call that builds the blocks, so once it reads 1 the texts can be
  // compared.
  ASSERT_TRUE(waitUntil([&] { return count() == "PendingNotificationsRequests: 1"; }));
  EXPECT_EQ(pendingTexts(),
            (QStringList{"ID: 4 - Title: Sense of taste", "Body: Your taste is back",
                         "Payload: {\"id\":\"taste\"}"}));

  tap("Cancel all pending notifications");
  ASSERT_TRUE(waitUntil([&] { return count() == "PendingNotificationsRequests: 0"; }));
  EXPECT_TRUE(pendingTexts().isEmpty());
  // Checked on the centre as well, since an empty list on the page alone wouldn't prove that the
  // notification was cancelled.
  EXPECT_TRUE(centre->pending.isEmpty());
}

TEST_F(DebugNotificationsScreenTest, TheThreeLiveSessionNotificationsShowAtOnce) {
  tap("Show NOW the 3 notifications of a single live session");
  // The three are shown one after another, each awaited, so the test waits for the full number
  // before indexing.
  ASSERT_TRUE(waitUntil([&] { return centre->shown.size() == 3; }));
  EXPECT_EQ(centre->shown[0].title, "Tomorrow’s live session");
  EXPECT_EQ(centre->shown[1].body, "First steps starts at 18:30");
  EXPECT_EQ(centre->shown[2].id, 2);
}

TEST_F(DebugNotificationsScreenTest, TheStreamingSwitchFollowsTheBannerButtons) {
  tap("Show live session banner");
  // No waiting is needed: the handler sets the switch during the tap.
  EXPECT_TRUE(liveSwitch->isOn());
  tap("Hide live session banner");
  EXPECT_FALSE(liveSwitch->isOn());
}

TEST_F(DebugNotificationsScreenTest, ResettingTheCadencesForgetsTheDismissals) {
  // Stores dismissals first, so that the missing keys later are due to the reset.
  waitForTask(preferences->setInt(NotificationPermissionBannerCadence::kDismissCountKey, 2));
  waitForTask(preferences->setInt(MentionNotificationPromptCadence::kDismissCountKey, 3));
  tap("Reset notification permission banner cadence");
  // The toast is the reset's last step; once it shows, the stored values are final.
  ASSERT_TRUE(waitUntil([&] {
    return shownTexts().contains("Notification permission banner cadence reset — attempt 1 ready");
  }));
  EXPECT_FALSE(preferences->containsKey(NotificationPermissionBannerCadence::kDismissCountKey));
  // The banner's first attempt is due: the first run was four days ago.
  EXPECT_EQ(preferences->getInt(AppRunTracker::kFirstRunKey),
            clock->now().addDays(-4).toMSecsSinceEpoch());
  tap("Reset mention notification prompt cadence");
  ASSERT_TRUE(waitUntil([&] {
    return shownTexts().contains("Mention notification prompt cadence reset — attempt 1 ready");
  }));
  EXPECT_FALSE(preferences->containsKey(MentionNotificationPromptCadence::kDismissCountKey));
}

}  // namespace
