/*
 * Posts through complete chat clients against a fake back end and looks at both ends: the request
 * that was sent and the message that landed in the room. The cases go from a single post, through
 * the ways it can fail, to two clients that poll the same room. Rooms, accounts and clients come
 * from the shared chat fixture.
 */
#include "quitter/usecase/community/post_message_use_case.h"

#include <gtest/gtest.h>

#include "common/infrastructure/http/api_exceptions.h"
#include "quitter/usecase/community/api/user_not_logged_in_exception.h"
#include "quitter/usecase/community/chat_test_support.h"
#include "quitter/usecase/community/message_post_exception.h"
#include "testing/qt_printers.h"

namespace {

class PostMessageUseCaseTest : public ChatTest {
 protected:
  ChatClient& writer = addClient("nl");
  const MessageBeingSent entry{"local-id-123456", "hallo @otter"};
};

TEST_F(PostMessageUseCaseTest, PostsToTheSelectedRoomAsTheSignedInAccount) {
  writer.signIn(backend, addAccount("lynx"));
  actAs(writer);
  const ChatApiResponse reply = waitForTask(writer.postMessage->launch(entry, 41));

  // value(0) gives a default request if none was sent, so the checks below fail instead of reading
  // past the end.
  const FakeBackend::Request request = backend.requestsTo("messages/sendV2").value(0);
  EXPECT_EQ(request.formValue("lid"), entry.localId);
  EXPECT_EQ(request.formValue("msg"), entry.text);
  EXPECT_EQ(request.formValue("locale"), QString("nl"));
  EXPECT_EQ(request.formValue("soma"), QString("device-1"));
  EXPECT_EQ(request.formValue("v"), QString("5"));
  EXPECT_EQ(request.formValue("after"), QString("41"));
  // A successful reply does not end the entry; launch() leaves it listed.
  EXPECT_EQ(writer.messagesBeingSent->entries(), QList<MessageBeingSent>{entry})
      << "until the poll brings its echo";
  ASSERT_EQ(community.messages().size(), 1);
  EXPECT_EQ(community.messages().first().localId, entry.localId);
  EXPECT_EQ(community.messages().first().nick, "lynx");
  EXPECT_TRUE(reply.messages.isEmpty()) << "nothing in the room after 41";
}

TEST_F(PostMessageUseCaseTest, FailuresSayWhyThePostDidNotHappen) {
  // Nobody is signed in yet, so this case has to come before signIn(). The account check precedes
  // add() and the request, hence no entry and no traffic.
  EXPECT_THROW(waitForTask(writer.postMessage->launch(entry, std::nullopt)),
               UserNotLoggedInException);
  EXPECT_TRUE(writer.messagesBeingSent->entries().isEmpty());
  EXPECT_TRUE(backend.requestsTo("messages/sendV2").isEmpty());

  FakeAccounts::Account& account = addAccount("moss");
  writer.signIn(backend, account);
  actAs(writer);
  backend.dropNext("messages/sendV2");
  try {
    waitForTask(writer.postMessage->launch(entry, std::nullopt));
    // Without this line a launch() that throws nothing would skip the catch and pass unnoticed.
    ADD_FAILURE() << "an offline post succeeded";
  } catch (const MessagePostException& e) {
    EXPECT_EQ(e.entry(), entry);
  }
  // A 502 answer ends in the same exception as a dropped connection.
  backend.answerNextStatus("messages/sendV2", 502);
  EXPECT_THROW(waitForTask(writer.postMessage->launch(entry, std::nullopt)), MessagePostException);

  community.bannedNicks.insert("moss");
  EXPECT_THROW(waitForTask(writer.postMessage->launch(entry, std::nullopt)), UserBannedException);
  // The ban is lifted before the nick is taken away, so that each failure has a single cause.
  // `account` is a reference, so the reset reaches the back end's own record.
  community.bannedNicks.clear();
  account.nick.reset();
  EXPECT_THROW(waitForTask(writer.postMessage->launch(entry, std::nullopt)),
               UserHasNoNickException);
  EXPECT_TRUE(community.messages().isEmpty());
}

TEST_F(PostMessageUseCaseTest, TwoClientsSeeEachOthersMessagesWithinTwoPolls) {
  ChatClient& reader = addClient("nl");
  writer.signIn(backend, addAccount("lynx"));
  reader.signIn(backend, addAccount("otter"));
  // Both clients load the room and start polling before anything is posted, so the posts below
  // have to arrive as new rows.
  for (ChatClient* client : {&writer, &reader}) {
    waitForTask(client->manager->fetchPreviousMessages());
    client->manager->startFetchingNewMessages();
  }
  settle();

  actAs(writer);
  waitForTask(writer.postMessage->launch({"lid-of-lynx-0001", "hi @otter"}, std::nullopt));
  nextCycle();
  nextCycle();
  ASSERT_EQ(reader.texts(reader.newRows), QStringList{"hi @otter"});
  const ChatMessage seen = std::get<ChatMessage>(reader.newRows.first());
  EXPECT_EQ(seen.nick, "lynx");
  // Element 0 is the text before the mention and element 1 the mention itself, here of the
  // reader's own nick.
  EXPECT_TRUE(std::holds_alternative<MentionToLoggedInUser>(seen.elements.value(1)));
  EXPECT_EQ(std::get<ChatMessage>(writer.newRows.value(0)).localId, QString("lid-of-lynx-0001"))
      << "the writer knows its echo by its local id";

  actAs(reader);
  // Text that looks like markup has to reach the other client unchanged.
  waitForTask(reader.postMessage->launch({"lid-of-otter-001", "<b>x</b>"}, std::nullopt));
  nextCycle();
  nextCycle();
  EXPECT_EQ(writer.texts(writer.newRows), (QStringList{"hi @otter", "<b>x</b>"}));
}

}  // namespace
