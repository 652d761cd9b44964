/*
 * Runs the provider with a virtual clock and loaders made for each test, and checks entries,
 * threads and the number of reads. Timeline requests go through a helper that waits in an event
 * loop, while snapshots and placeholders are read directly.
 */
#include "widget_extension/extension/widget_timeline_provider.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <atomic>

#include "testing/virtual_clock.h"
#include "widget_extension/extension/simple_entry.h"

namespace {

const QDateTime kTen(QDate(2026, 3, 2), QTime(10, 0), Qt::UTC);
const QuitFigures::Quitter kUsersRecord{"2025-01-01T08:00:00.000Z", 20, 20, 9.5, std::nullopt};

// The cast is unchecked and relies on the provider making no entries but SimpleEntry.
const SimpleEntry& simple(const std::shared_ptr<const TimelineEntry>& entry) {
  return static_cast<const SimpleEntry&>(*entry);
}

// The timeline the provider delivers, and the thread it was delivered on.
std::pair<Timeline, QThread*> requestTimeline(const WidgetTimelineProvider& provider) {
  std::pair<Timeline, QThread*> delivered{{}, nullptr};
  QEventLoop loop;
  // The locals are captured by reference, which holds because the function returns only after this
  // callback has ended the loop.
  provider.getTimeline([&](Timeline timeline) {
    delivered = {std::move(timeline), QThread::currentThread()};
    loop.quit();
  });
  // Delivery is a queued event for this thread, so it cannot arrive before the loop starts and the
  // quit cannot be missed.
  loop.exec();
  return delivered;
}

TEST(WidgetTimelineProviderTest, ATimelineAtTenHoldsSevenHalfHoursToOneAndEndsWithAReload) {
  auto clock = std::make_shared<VirtualClock>(kTen);
  // Atomic because the loader writes them on a pool thread while the test reads them on its own.
  std::atomic<int> reads = 0;
  std::atomic<QThread*> readOn = nullptr;
  const WidgetTimelineProvider provider(
      [&] {
        ++reads;
        readOn = QThread::currentThread();
        return std::optional(kUsersRecord);
      },
      clock);
  const auto [timeline, deliveredOn] = requestTimeline(provider);
  ASSERT_EQ(timeline.entries.size(), 7u);
  for (int i = 0; i < 7; ++i) {
    // The last index, 6, gives 180 minutes and so 13:00.
    EXPECT_EQ(timeline.entries[i]->date(), kTen.addSecs(i * 30 * 60)) << i;
    EXPECT_EQ(simple(timeline.entries[i]).quitter(), kUsersRecord) << i;
  }
  EXPECT_EQ(timeline.entries.back()->date(), QDateTime(QDate(2026, 3, 2), QTime(13, 0), Qt::UTC));
  EXPECT_EQ(timeline.policy, Timeline::ReloadPolicy::atEnd);
  // Seven entries from one read: the loader runs per request, not per entry.
  EXPECT_EQ(reads, 1);
  EXPECT_NE(readOn, QCoreApplication::instance()->thread());
  EXPECT_EQ(deliveredOn, QCoreApplication::instance()->thread());
}

TEST(WidgetTimelineProviderTest, WithoutQuitDataEveryEntryHasNoneAndALaterRequestSeesThem) {
  auto clock = std::make_shared<VirtualClock>(kTen);
  std::optional<QuitFigures::Quitter> published;
  // Captured by reference so that the later assignment is seen. It is changed only between
  // requests, when no loader is running.
  const WidgetTimelineProvider provider([&] { return published; }, clock);
  const Timeline before = requestTimeline(provider).first;
  ASSERT_EQ(before.entries.size(), 7u);
  for (const auto& entry : before.entries) EXPECT_EQ(simple(entry).quitter(), std::nullopt);
  published = kUsersRecord;
  EXPECT_EQ(simple(requestTimeline(provider).first.entries.front()).quitter(), kUsersRecord);
}

TEST(WidgetTimelineProviderTest, WhenNoDateCanBeMadeOneEntryForNowIsGiven) {
  // A default QDateTime is invalid and stays so when seconds are added, so all the half-hour steps
  // are skipped and the single fallback entry is left.
  const Timeline timeline = WidgetTimelineProvider::timelineAt(QDateTime(), kUsersRecord);
  ASSERT_EQ(timeline.entries.size(), 1u);
  EXPECT_EQ(simple(timeline.entries.front()).quitter(), kUsersRecord);
}

TEST(WidgetTimelineProviderTest, PlaceholderAndSnapshotShowTheSampleNeverTheUsersData) {
  auto clock = std::make_shared<VirtualClock>(kTen);
  const WidgetTimelineProvider provider(
      [] {
        // The loader itself fails the test, so one call from placeholder or snapshot is enough to
        // show up.
        ADD_FAILURE() << "the user's data were read";
        return std::optional(kUsersRecord);
      },
      clock);
  EXPECT_EQ(simple(provider.placeholder()).quitter(), WidgetTimelineProvider::sampleQuitter());
  EXPECT_EQ(provider.placeholder()->date(), kTen);
  std::shared_ptr<const TimelineEntry> snapshot;
  provider.getSnapshot(
      [&](std::shared_ptr<const TimelineEntry> entry) { snapshot = std::move(entry); });
  // No event loop has run here, so the snapshot must have been delivered before getSnapshot
  // returned.
  ASSERT_TRUE(snapshot);
  EXPECT_EQ(simple(snapshot).quitter(), WidgetTimelineProvider::sampleQuitter());
  EXPECT_EQ(WidgetTimelineProvider::sampleQuitter(),
            (QuitFigures::Quitter{"2020-10-10T12:24:42.000Z", 5, 5, 5.0, std::nullopt}));
}

}  // namespace
