#include "quitter/infrastructure/app_run_tracker.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/preference_store.h"
#include "testing/virtual_clock.h"
#include "testing/wait_for_task.h"

using namespace std::chrono_literals;

namespace {

class AppRunTrackerTest : public ::testing::Test {
 protected:
  void SetUp() override { AppRunTracker::forgetLoadedState(); }
  void TearDown() override { AppRunTracker::forgetLoadedState(); }

  AppRunTracker tracker() { return AppRunTracker(m_store, m_clock); }
  // Lets the unawaited writes land.
  void flush() { waitForTask(m_store->setBool("flush", true)); }
  std::optional<qint64> stored(const char* key) { return m_store->getInt(key); }
  qint64 nowMs() const { return m_clock->now().toMSecsSinceEpoch(); }

  QTemporaryDir m_dir;
  std::shared_ptr<PreferenceStore> m_store =
      std::make_shared<PreferenceStore>(m_dir.filePath("p.sqlite"));
  std::shared_ptr<VirtualClock> m_clock = std::make_shared<VirtualClock>();
};

TEST_F(AppRunTrackerTest, FreshInstallCountsTheFirstRunAsTheSecond) {
  const qint64 start = nowMs();
  waitForTask(tracker().init());
  EXPECT_EQ(tracker().getTotalAppRuns(), 1);
  flush();
  EXPECT_EQ(stored(AppRunTracker::kFirstRunKey), start);

  tracker().trackNewAppRun();
  EXPECT_EQ(tracker().getTotalAppRuns(), 2);
  flush();
  EXPECT_EQ(stored(AppRunTracker::kTotalRunsKey), 2);
  EXPECT_EQ(stored(AppRunTracker::kLastRunKey), start);
}

TEST_F(AppRunTrackerTest, CountsARunOnlyAfterTenMinutes) {
  waitForTask(tracker().init());
  tracker().trackNewAppRun();
  const struct {
    std::chrono::milliseconds after;
    qint64 total;
  } steps[] = {
      {9min + 59s, 2},  // 9:59 after the counted run: nothing
      {1s, 3},          // 10:00 after it: counted
      {0ms, 3},
      {10min - 1ms, 3},
      {1ms, 4},
  };
  for (const auto& step : steps) {
    m_clock->advance(step.after);
    tracker().trackNewAppRun();
    EXPECT_EQ(tracker().getTotalAppRuns(), step.total) << step.after.count();
  }
  flush();
  EXPECT_EQ(stored(AppRunTracker::kTotalRunsKey), 4);
  EXPECT_EQ(stored(AppRunTracker::kLastRunKey), nowMs());
}

TEST_F(AppRunTrackerTest, LaterProcessReadsTheStoredCountersAndLastRun) {
  const qint64 firstRun = nowMs() - 86'400'000;
  waitForTask(m_store->setInt(AppRunTracker::kFirstRunKey, firstRun));
  waitForTask(m_store->setInt(AppRunTracker::kTotalRunsKey, 7));
  waitForTask(m_store->setInt(AppRunTracker::kLastRunKey, nowMs() - 60'000));

  waitForTask(tracker().init());
  EXPECT_EQ(tracker().getTotalAppRuns(), 7);
  EXPECT_EQ(tracker().timeSinceFirstRun(), 24h);
  tracker().trackNewAppRun();  // one minute after the stored last run
  EXPECT_EQ(tracker().getTotalAppRuns(), 7);
  m_clock->advance(9min);
  tracker().trackNewAppRun();
  EXPECT_EQ(tracker().getTotalAppRuns(), 8);
}

TEST_F(AppRunTrackerTest, InitRunsOncePerProcess) {
  waitForTask(tracker().init());
  const auto firstSince = tracker().timeSinceFirstRun();
  waitForTask(m_store->setInt(AppRunTracker::kFirstRunKey, 0));
  waitForTask(tracker().init());
  EXPECT_EQ(tracker().timeSinceFirstRun(), firstSince);
}

TEST_F(AppRunTrackerTest, DebugFirstRunIsKeptAndStored) {
  waitForTask(tracker().init());
  const QDateTime fourDaysAgo = m_clock->now().addDays(-4);
  waitForTask(tracker().setFirstRunForDebug(fourDaysAgo));
  EXPECT_EQ(tracker().timeSinceFirstRun(), 96h);
  EXPECT_EQ(stored(AppRunTracker::kFirstRunKey), fourDaysAgo.toMSecsSinceEpoch());
}

}  // namespace
