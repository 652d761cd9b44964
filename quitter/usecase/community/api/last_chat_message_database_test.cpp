/*
 * Checks what reaches memory, the store and the changed() signal, using a real PreferenceStore in
 * a temporary directory and a list-backed fake for the muted users. The signal spies are created
 * after the setup steps, so their counts cover just the calls under test.
 */
#include "quitter/usecase/community/api/last_chat_message_database.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>

#include "platform/preference_store.h"
#include "quitter/usecase/community/api/muted_users_database.h"
#include "testing/wait_for_task.h"

namespace {

// Overrides the list and its edits only; isMuted(), which save() asks, comes from the base class.
class ListedMutedUsers : public MutedUsersDatabase {
 public:
  QStringList mutedUsers() override { return nicks; }
  QCoro::Task<> add(QString nick) override {
    nicks << nick;
    co_return;
  }
  QCoro::Task<> remove(QString nick) override {
    nicks.removeOne(nick);
    co_return;
  }
  QStringList nicks;
};

class LastChatMessageDatabaseTest : public ::testing::Test {
 protected:
  QTemporaryDir m_dir;
  std::shared_ptr<PreferenceStore> m_store =
      std::make_shared<PreferenceStore>(m_dir.filePath("p.sqlite"));
  // Held by its concrete type so that a test can set nicks directly.
  std::shared_ptr<ListedMutedUsers> m_muted = std::make_shared<ListedMutedUsers>();
  // Takes the two pointers above, so it has to be declared after them.
  LastChatMessageDatabase m_database{m_store, m_muted};
};

TEST_F(LastChatMessageDatabaseTest, LoadsTheStoredMessageOnlyWhileNothingIsHeld) {
  ASSERT_TRUE(waitForTask(
      m_store->setString(LastChatMessageDatabase::kKey, R"({"nick":"ana","text":"hi"})")));
  QSignalSpy changed(&m_database, &LastChatMessageDatabase::changed);
  m_database.load();
  EXPECT_EQ(m_database.message(), (LastChatMessage{"ana", "hi"}));
  EXPECT_EQ(changed.count(), 1);
  // Changes the store behind the database: had the second load() read it, the nick would be "bo"
  // and the count 2.
  waitForTask(m_store->setString(LastChatMessageDatabase::kKey, R"({"nick":"bo","text":"yo"})"));
  m_database.load();
  EXPECT_EQ(m_database.message()->nick, "ana");
  EXPECT_EQ(changed.count(), 1);
}

TEST_F(LastChatMessageDatabaseTest, SavingTheHeldMessageAgainChangesNothing) {
  waitForTask(m_database.save(LastChatMessage{"ana", "hi"}));
  QSignalSpy changed(&m_database, &LastChatMessageDatabase::changed);
  waitForTask(m_database.save(LastChatMessage{"ana", "hi"}));
  // An empty optional is ignored and does not clear the held message, as the stored text below
  // shows.
  waitForTask(m_database.save(std::nullopt));
  EXPECT_EQ(changed.count(), 0);
  // QJsonObject keeps its keys sorted, so "nick" comes before "text" in the stored text.
  EXPECT_EQ(m_store->getString(LastChatMessageDatabase::kKey).value_or(QString()),
            R"({"nick":"ana","text":"hi"})");
}

TEST_F(LastChatMessageDatabaseTest, AMutedWritersMessageIsNotKept) {
  m_muted->nicks = {"Moss"};
  QSignalSpy changed(&m_database, &LastChatMessageDatabase::changed);
  waitForTask(m_database.save(LastChatMessage{"Moss", "hi"}));
  EXPECT_FALSE(m_database.message());
  EXPECT_EQ(changed.count(), 0);
  // Differs from the muted "Moss" only in its first letter, and is kept.
  waitForTask(m_database.save(LastChatMessage{"moss", "hi"}));
  EXPECT_EQ(m_database.message(), (LastChatMessage{"moss", "hi"})) << "nicks are case-sensitive";
}

TEST_F(LastChatMessageDatabaseTest, ClearForgetsTheMessageAndItsKey) {
  waitForTask(m_database.save(LastChatMessage{"ana", "hi"}));
  QSignalSpy changed(&m_database, &LastChatMessageDatabase::changed);
  waitForTask(m_database.clear());
  EXPECT_FALSE(m_database.message().has_value());
  EXPECT_EQ(changed.count(), 1);
  EXPECT_FALSE(m_store->containsKey(LastChatMessageDatabase::kKey));
}

}  // namespace
