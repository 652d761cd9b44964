#include "quitter/usecase/community/accepted_community_rules_database.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/preference_store.h"
#include "platform/service_registry.h"
#include "quitter/usecase/community/setup_community.h"
#include "quitter/usecase/credentials/api/session_hooks.h"
#include "testing/qt_printers.h"
#include "testing/wait_for_task.h"

namespace {

class AcceptedCommunityRulesDatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ServiceRegistry::instance().registerSingleton<PreferenceStore>(store);
    setupCommunity();
  }
  void TearDown() override { ServiceRegistry::instance().reset(); }

  QTemporaryDir dir;
  std::shared_ptr<PreferenceStore> store =
      std::make_shared<PreferenceStore>(dir.filePath("p.sqlite"));
};

TEST_F(AcceptedCommunityRulesDatabaseTest, IsReadOncePerProcess) {
  waitForTask(store->setString(AcceptedCommunityRulesDatabase::kKey, "2020-01-01"));
  AcceptedCommunityRulesDatabase database(store);
  EXPECT_EQ(database.acceptedVersion(), QString("2020-01-01"));
  waitForTask(store->remove(AcceptedCommunityRulesDatabase::kKey));
  EXPECT_EQ(database.acceptedVersion(), QString("2020-01-01"));
  waitForTask(database.accept());
  EXPECT_EQ(store->getString(AcceptedCommunityRulesDatabase::kKey), QString("2026-07-22"));
}

TEST_F(AcceptedCommunityRulesDatabaseTest, SigningOutForgetsTheAcceptanceAndTheDismissal) {
  const auto rules = getIt<AcceptedCommunityRulesDatabase>();
  waitForTask(rules->accept());
  rules->dismissGate();

  waitForTask(getIt<SessionHooks>()->runSignOut(SessionHooks::SignOutPhase::afterSessionRemoved));

  EXPECT_FALSE(rules->acceptedVersion());
  EXPECT_FALSE(rules->gateDismissed());
  EXPECT_FALSE(store->containsKey(AcceptedCommunityRulesDatabase::kKey));
}

}  // namespace
