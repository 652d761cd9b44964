#include "quitter/analytics/analytics_manager.h"

#include <optional>

#include "quitter/analytics/amplitude_initializer.h"
#include "quitter/analytics/amplitude_manager.h"
#include "quitter/analytics/analytics_test_support.h"
#include "testing/wait_for_task.h"

namespace {

using AnalyticsManagerTest = AnalyticsTest;

TEST_F(AnalyticsManagerTest, TheGateDecidesWhatReachesTheProductAnalytics) {
  struct Case {
    const char* what;
    bool remoteSwitch;
    std::optional<bool> preference;
    bool mustTrack;
    bool tracked;
  };
  const Case cases[] = {
      {"switch off, no preference", false, std::nullopt, false, false},
      {"switch off, no preference, must track", false, std::nullopt, true, true},
      {"switch off, preference on", false, true, false, true},
      {"switch off, preference off", false, false, false, false},
      {"switch on, no preference", true, std::nullopt, false, true},
      {"switch on, preference off", true, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    setRemoteSwitch(c.remoteSwitch);
    if (c.preference) {
      waitForTask(store->setBool("amplitude_tracking_enabled", *c.preference));
    } else {
      waitForTask(store->remove("amplitude_tracking_enabled"));
    }
    analytics->events.clear();
    product->tracks.clear();
    EXPECT_EQ(AmplitudeManager().isTrackingEnabled(),
              c.remoteSwitch || c.preference.value_or(false));

    AnalyticsManager().logEvent("theme_changed", c.mustTrack);
    AnalyticsManager().logEventWithParameters("language_changed", {{"n", 1}}, c.mustTrack);

    EXPECT_EQ(analytics->eventNames(), (QStringList{"theme_changed", "language_changed"}))
        << "the analytics service gets every event";
    EXPECT_EQ(product->trackedNames(),
              (c.tracked ? QStringList{"theme_changed", "language_changed"} : QStringList{}));
  }
}

TEST_F(AnalyticsManagerTest, BuildTypeIsOverwrittenForTheProductAnalyticsOnly) {
  AnalyticsManager().logEventWithParameters("shared", {{"build_type", "debug"}, {"id", 7}}, true);
  ASSERT_EQ(analytics->events.size(), 1);
  EXPECT_EQ(analytics->events[0].parameters, (QJsonObject{{"build_type", "debug"}, {"id", 7}}));
  ASSERT_EQ(product->tracks.size(), 1);
  EXPECT_EQ(product->tracks[0].properties, (QJsonObject{{"build_type", "release"}, {"id", 7}}));
  AnalyticsManager().logEvent("plain", true);
  EXPECT_EQ(product->tracks[1].properties, (QJsonObject{{"build_type", "release"}}));
}

TEST_F(AnalyticsManagerTest, TheClientIsMadeOnceOnTheFirstTrackedEventWithTheUserProperties) {
  AnalyticsManager().logEvent("not tracked");
  EXPECT_EQ(product->created, 0) << "nothing passed the gate";
  EXPECT_EQ(AmplitudeInitializer::instance().client(), nullptr);

  setRemoteSwitch(true);
  AnalyticsManager().logEvent("first");
  AnalyticsManager().logEvent("second");
  EXPECT_EQ(product->created, 1);
  EXPECT_TRUE(product->configuration().debugLogLevel);
  EXPECT_EQ(product->configuration().serverZone, "US");
  // Nobody is signed in: the user id is cleared; the run count is a user property.
  EXPECT_EQ(product->userIdsSet, (QList<std::optional<QString>>{std::nullopt}));
  ASSERT_EQ(product->identifies.size(), 1);
  EXPECT_EQ(product->identifies[0]["app_runs"].toInt(), 1);

  session->signedInUserId = "4711";
  AmplitudeManager().updateUserProperties();
  EXPECT_EQ(product->userId(), QString("4711"));
  AmplitudeManager().reset();
  EXPECT_EQ(product->userId(), std::nullopt);
}

TEST_F(AnalyticsManagerTest, FailuresOfTheServicesNeverReachTheCaller) {
  product->fail = true;
  EXPECT_NO_THROW(AnalyticsManager().logEvent("lost", true));
  EXPECT_TRUE(product->tracks.isEmpty());
  EXPECT_EQ(analytics->eventNames(), QStringList{"lost"});

  ServiceRegistry::instance().reset();  // no preferences, no remote configuration
  EXPECT_NO_THROW(AnalyticsManager().logEvent("still no throw"));
  EXPECT_FALSE(AmplitudeManager().isTrackingEnabled());
}

TEST_F(AnalyticsManagerTest, PushAndBuddyEvents) {
  setRemoteSwitch(true);
  const AnalyticsManager manager;
  manager.logFirebaseForegroundNotification();
  manager.logFirebaseBackgroundNotification();
  manager.logBuddyAcceptRequest();
  manager.logAddToBuddies();
  manager.logBuddyCancelRequest();
  manager.logBuddyRemove();
  EXPECT_EQ(analytics->eventNames(),
            (QStringList{"push_foreground_ios", "push_background_ios",
                         "accept_buddy_request_clicked", "add_to_buddies_clicked",
                         "cancel_buddy_request_clicked", "remove_buddy_clicked"}));
  ASSERT_GE(product->tracks.size(), 2);
  EXPECT_EQ(product->tracks[0].name, "push_notification");
  EXPECT_EQ(product->tracks[0].properties,
            (QJsonObject{{"type", "foreground"}, {"os", "ios"}, {"build_type", "release"}}));
  EXPECT_EQ(product->tracks[1].properties["type"].toString(), "background");
}

}  // namespace
