#include "quitter/push/unseen_mentions_database.h"

#include <gtest/gtest.h>

#include <limits>

#include "quitter/push/push_services_test_support.h"
#include "testing/wait_for_task.h"

namespace {

using UnseenMentionsDatabaseTest = PushServicesTest;

TEST_F(UnseenMentionsDatabaseTest, OneMoreOnTheLargestStoredCountKeepsItInsteadOfWrapping) {
  constexpr qint64 kLargest = std::numeric_limits<qint64>::max();
  ASSERT_TRUE(waitForTask(preferences()->setInt(UnseenMentionsDatabase::kKey, kLargest)));
  waitForTask(unseen()->addNewUnreadMention());
  EXPECT_EQ(unseen()->count(), kLargest);
  EXPECT_EQ(preferences()->getInt(UnseenMentionsDatabase::kKey), kLargest);
}

TEST_F(UnseenMentionsDatabaseTest, TheBadgeTextIsTheCountUpTo99ThenCapped) {
  const struct {
    qint64 count;
    const char* text;
  } cases[] = {{0, "0"}, {1, "1"}, {99, "99"}, {100, "99+"}, {12345, "99+"}};
  for (const auto& each : cases) {
    ASSERT_TRUE(waitForTask(preferences()->setInt(UnseenMentionsDatabase::kKey, each.count)));
    waitForTask(unseen()->load());
    EXPECT_EQ(unseen()->unseenNotifications(), each.text) << each.count;
  }
}

TEST_F(UnseenMentionsDatabaseTest, MarkingAllReadStoresZeroAndNotifies) {
  waitForTask(unseen()->addNewUnreadMention());
  waitForTask(unseen()->addNewUnreadMention());
  int notified = 0;
  QObject::connect(unseen().get(), &UnseenMentionsDatabase::changed, [&] { ++notified; });
  waitForTask(unseen()->markAllMentionsRead());
  EXPECT_EQ(unseen()->count(), 0);
  EXPECT_EQ(notified, 1);
  EXPECT_EQ(preferences()->getInt(UnseenMentionsDatabase::kKey), 0);
}

TEST_F(UnseenMentionsDatabaseTest, ALoadUnderWayDoesNotUndoMarkingAllRead) {
  ASSERT_TRUE(waitForTask(preferences()->setInt(UnseenMentionsDatabase::kKey, 5)));
  QCoro::Task<> loading = unseen()->load();
  waitForTask(unseen()->markAllMentionsRead());
  waitForTask(std::move(loading));
  EXPECT_EQ(unseen()->count(), 0);
  UnseenMentionsDatabase restarted(preferences());
  waitForTask(restarted.load());
  EXPECT_EQ(restarted.count(), 0) << "the file holds the marking";
}

}  // namespace
