/*
 * Drives a ChatManager against a fake back end on virtual time and checks its rows, its ids and
 * the requests it sends. Messages come either from the fake community, which numbers them, or from
 * a canned reply where a test needs exact ids or nicks. Replies can be held back to place a stop,
 * a cancel or a room change between a request and its answer. The usual order is start, `settle`
 * for the first poll, then `nextCycle` for each further one.
 */
#include "quitter/usecase/community/chat_manager.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "quitter/usecase/community/chat_test_support.h"
#include "testing/qt_printers.h"

namespace {

using namespace std::chrono_literals;

// Builds a page in the given order, without sorting. The id goes into the text too: {5, "a"} gives
// the text "text 5 @lynx", so each message mentions the same nick.
QByteArray messagesJson(std::initializer_list<std::pair<qint64, const char*>> idsAndNicks) {
  QByteArray json = "[";
  for (const auto& [id, nick] : idsAndNicks) {
    // A size of 1 is the opening bracket alone, so the first message gets no comma.
    if (json.size() > 1) json += ",";
    json += QStringLiteral(R"({"i":%1,"n":"%2","m":"text %1 @lynx","l":"en","d":1700000000000})")
                .arg(id)
                .arg(nick)
                .toUtf8();
  }
  return json + "]";
}

class ChatManagerTest : public ChatTest {
 protected:
  ChatClient& reader = addClient();
};

TEST_F(ChatManagerTest, LoadsTheNewestPageThenPollsForWhatComesAfter) {
  community.addMessage("en", "otter", "one");
  community.addMessage("en", "moss", "two");
  // Ids are shared by the rooms: this message takes 3, so "three" below gets 4 although it is only
  // the third English one.
  community.addMessage("es", "lynx", "hola");
  waitForTask(reader.manager->fetchPreviousMessages());
  EXPECT_EQ(reader.texts(reader.oldRows), (QStringList{"two", "one"})) << "newest first";
  EXPECT_EQ(reader.manager->latestMessageId(), 2);
  EXPECT_EQ(reader.manager->oldestMessageId(), 1);
  const FakeBackend::Request first = backend.requestsTo("messages/listV3").value(0);
  EXPECT_FALSE(first.queryValue("before"));
  EXPECT_EQ(first.queryValue("v"), QString("5"));
  EXPECT_FALSE(first.header("Authorization")) << "anyone reads the chat";

  reader.manager->startFetchingNewMessages();
  // The first poll must be answered before "three" is added, so that the next cycle is the one
  // that brings it.
  settle();
  community.addMessage("en", "otter", "three");
  nextCycle();
  EXPECT_EQ(reader.texts(reader.newRows), QStringList{"three"});
  EXPECT_EQ(reader.manager->latestMessageId(), 4);
  nextCycle();
  EXPECT_EQ(backend.requestsTo("messages/listV3").last().queryValue("after"), QString("4"));
  EXPECT_EQ(reader.newRows.size(), 1) << "an empty poll gives no rows";
}

TEST_F(ChatManagerTest, PollsOnceASecondWithOneLoopAndOneRequestInFlight) {
  reader.manager->startFetchingNewMessages();
  reader.manager->startFetchingNewMessages();
  settle();
  // The second start was ignored, so a single poll has gone out.
  EXPECT_EQ(listRequests("en"), 1);
  backend.holdNext("messages/listV3");
  nextCycle();
  EXPECT_EQ(backend.heldCount(), 1);
  // Stopped and started again while its request is on its way: still one in flight.
  reader.manager->stopFetchingNewMessages();
  reader.manager->startFetchingNewMessages();
  nextCycle();
  nextCycle();
  // The poll stays unanswered for two cycles. The restarted loop sees that the tokens differ and
  // sends nothing, which leaves the count at 2.
  EXPECT_EQ(listRequests("en"), 2);
  backend.releaseHeld();
  settle();
  nextCycle();
  EXPECT_EQ(listRequests("en"), 3);
  nextCycle();
  EXPECT_EQ(listRequests("en"), 4) << "the restarted loop called off the old one's wait";
}

TEST_F(ChatManagerTest, CancelEndsTheWaitAndForgetsTheIds) {
  community.addMessage("en", "otter", "one");
  waitForTask(reader.manager->fetchPreviousMessages());
  reader.manager->startFetchingNewMessages();
  settle();
  // The first poll is answered and the loop now sits in its one-second wait, the state this cancel
  // is meant to break.
  ASSERT_EQ(clock->pendingCount(), 1);

  reader.manager->cancel();
  EXPECT_EQ(clock->pendingCount(), 0);
  EXPECT_FALSE(reader.manager->latestMessageId());
  EXPECT_FALSE(reader.manager->oldestMessageId());
  // A running loop holds a second reference to the manager, so a count of 1 shows that its
  // coroutine is gone.
  EXPECT_EQ(reader.manager.use_count(), 1) << "the loop has ended, not hung in its wait";
  nextCycle();
  // One request for the older page and one for the first poll; the cycle after the cancel adds
  // none.
  EXPECT_EQ(listRequests("en"), 2);
}

TEST_F(ChatManagerTest, AnOfflinePollIsAnnouncedAndRetriedASecondLater) {
  QSignalSpy networkErrors(reader.streams.get(), &CommunityStreams::networkError);
  backend.dropNext("messages/listV3");
  reader.manager->startFetchingNewMessages();
  // The failure arrives in real time, not on the virtual clock, hence the wait for the signal.
  ASSERT_TRUE(networkErrors.wait(5000));
  community.addMessage("en", "otter", "back");
  nextCycle();
  EXPECT_EQ(reader.texts(reader.newRows), QStringList{"back"});
  EXPECT_EQ(networkErrors.count(), 1);
}

TEST_F(ChatManagerTest, OnlyTheEndsOfAPageSetTheIds) {
  backend.answerNext("messages/listV3", {200, messagesJson({{5, "a"}, {9, "b"}, {7, "c"}}), {}});
  waitForTask(reader.manager->fetchPreviousMessages());
  // The 9 in the middle is passed over: only the first id, 5, and the last, 7, are compared.
  EXPECT_EQ(reader.manager->latestMessageId(), 7);
  EXPECT_EQ(reader.manager->oldestMessageId(), 5);
  backend.answerNext("messages/listV3", {200, messagesJson({{12, "a"}, {3, "b"}}), {}});
  waitForTask(reader.manager->fetchPreviousMessages());
  // The ends 12 and 3 lie outside the known 5 to 7, so both ids move.
  EXPECT_EQ(reader.manager->latestMessageId(), 12);
  EXPECT_EQ(reader.manager->oldestMessageId(), 3);
  backend.answerNext("messages/listV3", {200, "[]", {}});
  // Rows of the two earlier pages would otherwise hide whether the empty page added something.
  reader.oldRows.clear();
  waitForTask(reader.manager->fetchPreviousMessages());
  EXPECT_TRUE(reader.oldRows.isEmpty());
  EXPECT_EQ(reader.manager->latestMessageId(), 12);
  EXPECT_EQ(reader.manager->oldestMessageId(), 3);
}

TEST_F(ChatManagerTest, TheBotIsKnownByItsExactNickAndMutedWritersAreLeftOut) {
  waitForTask(reader.mutedUsers->add("moss"));
  backend.answerNext("messages/listV3",
                     {200, messagesJson({{3, "VelmoraBot"}, {2, "velmorabot"}, {1, "moss"}}), {}});
  waitForTask(reader.manager->fetchPreviousMessages());
  // Three messages came in and the one by "moss" was left out.
  ASSERT_EQ(reader.oldRows.size(), 2);
  ASSERT_TRUE(std::holds_alternative<BotMessage>(reader.oldRows[0]));
  EXPECT_EQ(std::get<BotMessage>(reader.oldRows[0]).text, "text 3 @lynx");
  ASSERT_TRUE(std::holds_alternative<ChatMessage>(reader.oldRows[1]));
  EXPECT_EQ(std::get<ChatMessage>(reader.oldRows[1]).nick, "velmorabot");
  // The nicks are added by a detached task that the fetch does not wait for.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !reader.nickSuggestions->getSuggestions("@m").isEmpty(); }));
  EXPECT_EQ(reader.nickSuggestions->getSuggestions("@"),
            (QStringList{"@VelmoraBot", "@moss", "@velmorabot"}))
      << "a muted writer still feeds the suggestions";
  EXPECT_TRUE(reader.profiles->load("moss")) << "and the profile cache";
}

TEST_F(ChatManagerTest, MentionsOfTheSignedInMemberAreMarked) {
  // The account's capital letter matters: the text says "@lynx", and the match works because the
  // manager lowers the nick before mapping.
  reader.signIn(backend, addAccount("Lynx"));
  backend.answerNext("messages/listV3", {200, messagesJson({{1, "otter"}}), {}});
  waitForTask(reader.manager->fetchPreviousMessages());
  const ChatMessage message = std::get<ChatMessage>(reader.oldRows.value(0));
  // Element 0 is the plain text before the mention.
  EXPECT_TRUE(std::holds_alternative<MentionToLoggedInUser>(message.elements.value(1)));
}

TEST_F(ChatManagerTest, AReplyThatArrivesAfterCancelIsDropped) {
  community.addMessage("en", "otter", "old room");
  reader.manager->startFetchingNewMessages();
  settle();
  backend.holdNext("messages/listV3");
  nextCycle();
  ASSERT_EQ(backend.heldCount(), 1);
  reader.manager->cancel();
  reader.rooms->selectLanguage(LanguageDatabase::findLanguage("es"));
  // The first poll already delivered "old room", so the list is emptied to show only what the held
  // reply adds.
  reader.newRows.clear();
  backend.releaseHeld();
  settle();
  EXPECT_TRUE(reader.newRows.isEmpty());
  EXPECT_FALSE(reader.manager->latestMessageId()) << "the old room's ids stay out";
  waitForTask(reader.manager->fetchPreviousMessages());
  const FakeBackend::Request next = backend.requestsTo("messages/listV3").last();
  EXPECT_EQ(next.queryValue("locale"), QString("es"));
  // With both ids forgotten, the new room's first page is asked for without a bound taken from the
  // old room.
  EXPECT_FALSE(next.queryValue("before"));
  EXPECT_FALSE(next.queryValue("after"));
}

TEST_F(ChatManagerTest, ARoomChangeDuringAnOlderPageStillLoadsTheNewRoom) {
  community.addMessage("en", "otter", "english");
  community.addMessage("es", "moss", "hola");
  backend.holdNext("messages/listV3");
  bool oldDone = false;
  // The lambda stays in a named variable because its coroutine reaches the captures through it; it
  // must outlive `loading`.
  auto loadOld = [&]() -> QCoro::Task<> {
    co_await reader.manager->fetchPreviousMessages();
    oldDone = true;
  };
  QCoro::Task<> loading = loadOld();
  ASSERT_TRUE(QTest::qWaitFor([&] { return backend.heldCount() == 1; }));

  reader.manager->cancel();
  reader.rooms->selectLanguage(LanguageDatabase::findLanguage("es"));
  // This load goes through only because the cancel lowered the loading flag; otherwise it would
  // return at once while the English page is still held.
  waitForTask(reader.manager->fetchPreviousMessages());
  EXPECT_EQ(reader.texts(reader.oldRows), QStringList{"hola"});

  backend.releaseHeld();
  waitForTask(std::move(loading));
  EXPECT_TRUE(oldDone);
  EXPECT_EQ(reader.texts(reader.oldRows), QStringList{"hola"}) << "the old room's page is dropped";
  // The Spanish message has id 2 and the English one id 1.
  EXPECT_EQ(reader.manager->latestMessageId(), 2);
}

TEST_F(ChatManagerTest, AfterARoomIsPickedTheOldRoomIsNoLongerAskedFor) {
  reader.manager->startFetchingNewMessages();
  nextCycle();
  reader.manager->cancel();
  reader.rooms->selectLanguage(LanguageDatabase::findLanguage("fr"));
  const int englishBefore = listRequests("en");
  waitForTask(reader.manager->fetchPreviousMessages());
  reader.manager->startFetchingNewMessages();
  for (int i = 0; i < 3; ++i) nextCycle();
  EXPECT_EQ(listRequests("en"), englishBefore);
  // The older page is one request and the first poll another. The first cycle may move the clock
  // before that poll is answered and so wake nothing; the other two bring a poll each, which makes
  // 4.
  EXPECT_GE(listRequests("fr"), 4);
}

}  // namespace
