#include "quitter/analytics/live_session_screen_time_tracker.h"

#include <QTest>

#include "quitter/analytics/analytics_manager.h"
#include "quitter/analytics/analytics_test_support.h"

using namespace std::chrono_literals;

namespace {

class LiveSessionScreenTimeTrackerTest : public AnalyticsTest {
 protected:
  void pass(std::chrono::milliseconds time) { clock->advance(time); }
  // The product analytics get a report once the forced-tracking preference is written.
  bool productReportsArrived(qsizetype count) {
    return QTest::qWaitFor([this, count] { return product->tracks.size() >= count; });
  }
  // Reported seconds of each "live_session_screen_time" the analytics service got.
  QList<qint64> reportedSeconds() const {
    QList<qint64> seconds;
    for (const auto& event : analytics->events) {
      if (event.name == "live_session_screen_time") {
        seconds << event.parameters["time_spent_seconds"].toInteger();
      }
    }
    return seconds;
  }

  LiveSessionScreenTimeTracker tracker{"SessionDetail", "session-9", clock};
};

TEST_F(LiveSessionScreenTimeTrackerTest, RunningSpansAddUpAcrossPausesAndAreReportedOnce) {
  tracker.start();
  pass(10s);
  tracker.pause();
  pass(100s);  // paused: not counted
  tracker.pause();
  EXPECT_EQ(tracker.state(), LiveSessionState::paused);
  EXPECT_EQ(tracker.accumulated(), 10s) << "pausing while paused changes nothing";
  tracker.resume();
  pass(5s + 999ms);
  tracker.pause();
  tracker.stop();
  tracker.stop();
  EXPECT_EQ(reportedSeconds(), QList<qint64>{15}) << "fractions dropped, reported once";
  ASSERT_TRUE(productReportsArrived(1));
  EXPECT_EQ(tracker.state(), LiveSessionState::stopped);
  EXPECT_EQ(tracker.accumulated(), 0ms);
  ASSERT_EQ(product->tracks.size(), 1) << "always sent to the product analytics";
  EXPECT_EQ(product->tracks[0].properties, (QJsonObject{{"screen_name", "SessionDetail"},
                                                        {"time_spent_seconds", 15},
                                                        {"live_session_id", "session-9"},
                                                        {"build_type", "release"}}));
}

TEST_F(LiveSessionScreenTimeTrackerTest, StoppingWhileRunningCountsTheRunningSpan) {
  tracker.resume();  // not paused: nothing
  EXPECT_EQ(tracker.state(), LiveSessionState::stopped);
  tracker.start();
  pass(42s);
  tracker.stop();
  EXPECT_EQ(reportedSeconds(), QList<qint64>{42});
  ASSERT_TRUE(productReportsArrived(1));
  EXPECT_EQ(product->tracks[0].properties["time_spent_seconds"].toInteger(), 42);
}

TEST_F(LiveSessionScreenTimeTrackerTest, OnePlaybackSwitchesTrackingOnForGood) {
  setRemoteSwitch(false);
  AnalyticsManager().logEvent("before");
  tracker.start();
  pass(3s);
  tracker.stop();
  ASSERT_TRUE(productReportsArrived(1));
  AnalyticsManager().logEvent("after");
  EXPECT_EQ(product->trackedNames(), (QStringList{"live_session_screen_time", "after"}));
  EXPECT_EQ(store->getBool("amplitude_tracking_enabled"), true);
}

}  // namespace
