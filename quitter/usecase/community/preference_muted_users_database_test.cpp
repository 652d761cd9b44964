/*
 * Exercises muting through a chat client: the order and spelling of the stored nicks, the effect
 * on the held last message, and how that message is fetched. Changes to the list are written
 * without waiting, so the tests flush the store before they look at it.
 */
#include "quitter/usecase/community/preference_muted_users_database.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "quitter/usecase/community/chat_test_support.h"
#include "quitter/usecase/community/remote_fetch_last_message_use_case.h"
#include "testing/qt_printers.h"

namespace {

class PreferenceMutedUsersDatabaseTest : public ChatTest {
 protected:
  // Writes land in the order they were started, so once this one is done the earlier detached ones
  // are too.
  void flush() { waitForTask(client.preferences->setBool("flush", true)); }
  QStringList stored() const {
    return client.preferences->getStringList(PreferenceMutedUsersDatabase::kKey).value_or(QStringList());
  }

  ChatClient& client = addClient();
};

TEST_F(PreferenceMutedUsersDatabaseTest, KeepsTheNicksInTheOrderOfMutingOnceEach) {
  // Stored before the first use of the list, which is read from the preferences only once.
  waitForTask(client.preferences->setStringList(PreferenceMutedUsersDatabase::kKey, {"Lynx"}));
  waitForTask(client.mutedUsers->add("moss"));
  // "Moss" and "moss" differ in case and count as two nicks; the second "moss" below adds nothing.
  waitForTask(client.mutedUsers->add("Moss"));
  waitForTask(client.mutedUsers->add("moss"));
  EXPECT_EQ(client.mutedUsers->mutedUsers(), (QStringList{"Lynx", "moss", "Moss"}));
  flush();
  EXPECT_EQ(stored(), (QStringList{"Lynx", "moss", "Moss"}));
  // "lynx" does not match the stored "Lynx", so only the next call removes it.
  waitForTask(client.mutedUsers->remove("lynx"));
  waitForTask(client.mutedUsers->remove("Lynx"));
  flush();
  EXPECT_EQ(stored(), (QStringList{"moss", "Moss"}));
}

TEST_F(PreferenceMutedUsersDatabaseTest, MutingTheLastMessagesAuthorForgetsThatMessage) {
  waitForTask(client.lastMessage->save(LastChatMessage{"moss", "hi"}));
  // The spy starts after the first save, which is therefore not counted.
  QSignalSpy changed(client.lastMessage.get(), &LastChatMessageDatabase::changed);
  waitForTask(client.mutedUsers->add("otter"));
  EXPECT_TRUE(client.lastMessage->message()) << "someone else muted";
  waitForTask(client.mutedUsers->add("moss"));
  EXPECT_FALSE(client.lastMessage->message());
  EXPECT_FALSE(client.preferences->containsKey(LastChatMessageDatabase::kKey));
  waitForTask(client.lastMessage->save(LastChatMessage{"moss", "again"}));
  EXPECT_FALSE(client.lastMessage->message()) << "a muted writer's message is not taken";
  waitForTask(client.lastMessage->save(LastChatMessage{"lynx", "hey"}));
  waitForTask(client.mutedUsers->add("moss"));
  EXPECT_EQ(client.lastMessage->message(), (LastChatMessage{"lynx", "hey"}))
      << "muted again: nothing cleared";
  // One signal for the clearing when "moss" was muted, one for saving the message of "lynx"; the
  // refused save and the repeated muting send none.
  EXPECT_EQ(changed.count(), 2);
}

TEST_F(PreferenceMutedUsersDatabaseTest, TheLastMessageIsFetchedForTheSelectedRoom) {
  community.addMessage("en", "otter", "first");
  community.addMessage("en", "moss", "latest");
  community.addMessage("es", "lynx", "otra");
  RemoteFetchLastMessageUseCase fetch(client.api, client.rooms, client.lastMessage);
  waitForTask(fetch.launch());
  EXPECT_EQ(client.lastMessage->message(), (LastChatMessage{"moss", "latest"}));
  EXPECT_EQ(backend.requestsTo("messages/last").value(0).queryValue("locale"), QString("en"));

  // The dropped request must leave the older message in place, although a newer one waits in the
  // room.
  backend.dropNext("messages/last");
  community.addMessage("en", "otter", "newer");
  EXPECT_NO_THROW(waitForTask(fetch.launch())) << "failures are swallowed";
  EXPECT_EQ(client.lastMessage->message()->text, "latest");
  // Nobody has written in "fi", so this fetch succeeds without a message.
  client.rooms->selectLanguage(LanguageDatabase::findLanguage("fi"));
  waitForTask(fetch.launch());
  EXPECT_EQ(client.lastMessage->message()->text, "latest") << "an empty room brings nothing";
}

}  // namespace
