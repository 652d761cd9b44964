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

}  // namespace
