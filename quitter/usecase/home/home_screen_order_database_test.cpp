/*
 * Checks how the home card order is read from the preference store, completed, held in memory and
 * written back. A parameterised suite feeds one stored text per case through a database built over
 * a reopened preference file and compares the loaded order. Two single tests cover what a save
 * leaves in memory and in the file, and that a held order wins over a later stored one. The
 * helpers share one temporary file, so text written before freshDatabase() is what the new
 * database finds.
 */
#include "quitter/usecase/home/home_screen_order_database.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>

#include "platform/preference_store.h"
#include "testing/wait_for_task.h"

namespace {

using Item = HomeScreenItem;

class HomeScreenOrderDatabaseTest : public ::testing::Test {
 protected:
  // Opened on first use and then shared, so storeText() and the database from the last
  // freshDatabase() work on the same store until the next reset.
  std::shared_ptr<PreferenceStore> store() {
    if (!m_store) m_store = std::make_shared<PreferenceStore>(m_dir.filePath("p.sqlite"));
    return m_store;
  }
  // A new process's store over the same file.
  std::shared_ptr<HomeScreenOrderDatabase> freshDatabase() {
    m_store.reset();
    return std::make_shared<HomeScreenOrderDatabase>(store());
  }
  void storeText(const QString& text) {
    ASSERT_TRUE(waitForTask(store()->setString(HomeScreenOrderDatabase::kKey, text)));
  }

  // Declared before m_store so that it is destroyed after it: the store lets go of its file before
  // the directory is removed.
  QTemporaryDir m_dir;
  std::shared_ptr<PreferenceStore> m_store;
};

struct StoredOrderCase {
  const char* name;
  std::optional<QString> stored;
  std::vector<Item> loaded;
};

// Spelled out instead of taken from getDefaultOrder(), so a change to the default order fails
// these cases.
const std::vector<Item> kHomeOrderDefault = {Item::community, Item::liveSessions,
                                             Item::achievements, Item::health,
                                             Item::course, Item::cravings};

class StoredOrder : public HomeScreenOrderDatabaseTest,
                    public ::testing::WithParamInterface<StoredOrderCase> {};

TEST_P(StoredOrder, LoadsAsTheRulesSay) {
  const StoredOrderCase& c = GetParam();
  if (c.stored) storeText(*c.stored);
  EXPECT_EQ(waitForTask(freshDatabase()->load()), c.loaded);
}

// With cravings and community stored, the missing items go to the front one by one in default
// order: liveSessions, achievements, health, then course. The last one put in stands first, which
// gives course, health, achievements, liveSessions. The case names become part of the test names,
// so they must be unique and hold just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    HomeOrder, StoredOrder,
    ::testing::Values(
        StoredOrderCase{"nothing_stored", std::nullopt, kHomeOrderDefault},
        StoredOrderCase{"missing_items_come_first_in_reverse",
                        R"(["cravings","community"])",
                        {Item::course, Item::health, Item::achievements, Item::liveSessions,
                         Item::cravings, Item::community}},
        StoredOrderCase{"complete_order_kept",
                        R"(["cravings","course","health","achievements","liveSessions","community"])",
                        {Item::cravings, Item::course, Item::health, Item::achievements,
                         Item::liveSessions, Item::community}},
        StoredOrderCase{"saved_without_live_sessions_gets_it_first",
                        R"(["health","community","achievements","course","cravings"])",
                        {Item::liveSessions, Item::health, Item::community, Item::achievements,
                         Item::course, Item::cravings}},
        StoredOrderCase{"repeated_name_counts_once_where_it_first_stands",
                        R"(["health","health","community"])",
                        {Item::cravings, Item::course, Item::achievements, Item::liveSessions,
                         Item::health, Item::community}},
        StoredOrderCase{"not_json", "community,health", kHomeOrderDefault},
        StoredOrderCase{"json_object", R"({"order":["health"]})", kHomeOrderDefault},
        StoredOrderCase{"unknown_name", R"(["health","weather"])", kHomeOrderDefault},
        StoredOrderCase{"not_a_string", R"(["health",3])", kHomeOrderDefault}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HomeScreenOrderDatabaseTest, SaveNotifiesAndTheNextProcessLoadsIt) {
  auto database = freshDatabase();
  QSignalSpy changed(database.get(), &HomeScreenOrderDatabase::changed);
  // Leaves out liveSessions on purpose: memory and file must keep the five items as given, and the
  // gap is filled on the next load from the file.
  const std::vector<Item> order = {Item::health, Item::community, Item::achievements,
                                   Item::course, Item::cravings};
  waitForTask(database->save(order));
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(waitForTask(database->load()), order) << "held in memory as saved";
  EXPECT_EQ(store()->getString(HomeScreenOrderDatabase::kKey).value_or(QString()),
            R"(["health","community","achievements","course","cravings"])");
  std::vector<Item> expected = order;
  expected.insert(expected.begin(), Item::liveSessions);
  EXPECT_EQ(waitForTask(freshDatabase()->load()), expected);
}

TEST_F(HomeScreenOrderDatabaseTest, LoadAnswersTheHeldOrderOverTheStoredOne) {
  auto database = freshDatabase();
  EXPECT_EQ(waitForTask(database->load()), kHomeOrderDefault);
  // Written past the database, straight into the store it uses. The default order was never saved,
  // yet having been loaded once it is held and still wins.
  storeText(R"(["cravings","course","health","achievements","liveSessions","community"])");
  EXPECT_EQ(waitForTask(database->load()), kHomeOrderDefault);
}

}  // namespace
