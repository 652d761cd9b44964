/*
 * Walks the prompt through its whole life with made-up dates over a real preference store in a
 * temporary directory. Each step checks a moment just short of the waiting time and then the exact
 * day. A second test sets and removes the stored keys by hand.
 */
#include "quitter/usecase/community/mention_notification_prompt_cadence_store.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/preference_store.h"
#include "quitter/usecase/community/api/mention_notification_prompt_cadence.h"
#include "testing/wait_for_task.h"

namespace {

class MentionNotificationPromptCadenceStoreTest : public ::testing::Test {
 protected:
  // Days count from a fixed start, in UTC so that no change to summer time shifts the hours.
  QDateTime at(int day, int hour = 10) const {
    return QDateTime(QDate(2026, 3, 1).addDays(day), QTime(hour, 0), Qt::UTC);
  }
  QTemporaryDir dir;
  std::shared_ptr<PreferenceStore> store =
      std::make_shared<PreferenceStore>(dir.filePath("p.sqlite"));
  MentionNotificationPromptCadenceStore cadence{store};
};

TEST_F(MentionNotificationPromptCadenceStoreTest, ShowsAtOnceThenAfter3Then7Then20DaysAndNeverAFifthTime) {
  ASSERT_TRUE(cadence.shouldShow(at(0)));
  waitForTask(cadence.recordDismiss(at(0)));
  // From day 0 at 10:00 to day 2 at 23:00 is 2 days and 13 hours, which counts as 2.
  EXPECT_FALSE(cadence.shouldShow(at(2, 23))) << "under three whole days";
  ASSERT_TRUE(cadence.shouldShow(at(3)));
  waitForTask(cadence.recordDismiss(at(3)));
  EXPECT_FALSE(cadence.shouldShow(at(9, 23)));
  ASSERT_TRUE(cadence.shouldShow(at(10)));
  waitForTask(cadence.recordDismiss(at(10)));
  // The wait runs from the last showing, on day 10, so this is 19 whole days and day 30 is the
  // twentieth.
  EXPECT_FALSE(cadence.shouldShow(at(29, 23)));
  ASSERT_TRUE(cadence.shouldShow(at(30)));
  waitForTask(cadence.recordDismiss(at(30)));
  EXPECT_FALSE(cadence.shouldShow(at(400))) << "four showings at most";
  EXPECT_EQ(store->getInt(MentionNotificationPromptCadence::kDismissCountKey), 4);
  EXPECT_EQ(store->getInt(MentionNotificationPromptCadence::kLastDismissAtKey),
            at(30).toMSecsSinceEpoch());
}

TEST_F(MentionNotificationPromptCadenceStoreTest, ACountWithoutATimeWaits) {
  waitForTask(store->setInt(MentionNotificationPromptCadence::kDismissCountKey, 1));
  EXPECT_FALSE(cadence.shouldShow(at(100)));
  waitForTask(store->remove(MentionNotificationPromptCadence::kDismissCountKey));
  EXPECT_TRUE(cadence.shouldShow(at(100))) << "removing the keys makes it due again";
}

}  // namespace
