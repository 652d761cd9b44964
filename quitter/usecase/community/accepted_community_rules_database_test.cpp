/*
 * Tests the accepted rules version against a real PreferenceStore in a temporary directory. The
 * store is changed directly behind the database's back, which tells the version held in memory
 * from the stored one.
 */
#include "quitter/usecase/community/accepted_community_rules_database.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/preference_store.h"
#include "testing/qt_printers.h"
#include "testing/wait_for_task.h"

namespace {

class AcceptedCommunityRulesDatabaseTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  // Built from dir, so it must be declared after it.
  std::shared_ptr<PreferenceStore> store =
      std::make_shared<PreferenceStore>(dir.filePath("p.sqlite"));
};

TEST_F(AcceptedCommunityRulesDatabaseTest, IsReadOncePerProcess) {
  waitForTask(store->setString(AcceptedCommunityRulesDatabase::kKey, "2020-01-01"));
  AcceptedCommunityRulesDatabase database(store);
  EXPECT_EQ(database.acceptedVersion(), QString("2020-01-01"));
  // A second read of the store would now find nothing.
  waitForTask(store->remove(AcceptedCommunityRulesDatabase::kKey));
  EXPECT_EQ(database.acceptedVersion(), QString("2020-01-01"));
  EXPECT_FALSE(database.hasAcceptedCurrentRules()) << "an older version is stale";
  waitForTask(database.accept());
  EXPECT_TRUE(database.hasAcceptedCurrentRules());
  // Written out, so it has to change together with kCurrentVersion.
  EXPECT_EQ(store->getString(AcceptedCommunityRulesDatabase::kKey), QString("2026-07-22"));
}

}  // namespace
