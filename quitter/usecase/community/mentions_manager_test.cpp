/*
 * Drives the polling loop against a fake backend on a virtual clock, with one signed-in client,
 * ana. `settle` lets the work under way finish and `nextCycle` brings the next poll. The tests
 * then look at three places: the mentions store, what the listeners collected, and the requests
 * the backend saw.
 */
#include "quitter/usecase/community/mentions_manager.h"

#include <QSignalSpy>

#include "quitter/usecase/community/chat_mentions_database.h"
#include "quitter/usecase/community/chat_test_support.h"
#include "quitter/usecase/community/mentions_api.h"

namespace {

using namespace std::chrono_literals;

class MentionsManagerTest : public ChatTest {
 protected:
  // The client signs in before the manager is built, as the manager takes the client's own
  // credentials, muted users, profiles and streams.
  void SetUp() override {
    ChatTest::SetUp();
    ana.signIn(backend, addAccount("ana"));
    actAs(ana);
    manager = std::make_shared<MentionsManager>(MentionsManager::Services{
        std::make_shared<MentionsApi>(std::make_shared<VelmoraApiClient>(
            VelmoraApiClient::Settings{backend.baseAddress(), 10s, 20s})),
        mentions, ana.mutedUsers, ana.profiles, ana.credentials, ana.streams, clock});
    manager->setListeners([this](const QList<ChatMention>& fresh) { received << fresh; },
                          [this] { ++firstLoads; });
  }
  // The loop keeps its manager alive by itself, and the listeners point into this fixture, so the
  // loop has to be ended before the fixture goes.
  void TearDown() override {
    manager->cancel();
    ChatTest::TearDown();
  }
  int mentionRequests() const { return static_cast<int>(backend.requestsTo("mention/list").size()); }
  QStringList texts(const QList<ChatMention>& rows) const {
    QStringList all;
    for (const ChatMention& row : rows) {
      for (const ChatTextElement& element : row.elements) {
        std::visit([&](const auto& piece) { all << piece.text; }, element);
      }
    }
    return all;
  }

  ChatClient& ana = addClient();
  std::shared_ptr<ChatMentionsDatabase> mentions = std::make_shared<ChatMentionsDatabase>();
  std::shared_ptr<MentionsManager> manager;
  QList<ChatMention> received;
  int firstLoads = 0;
};

TEST_F(MentionsManagerTest, NewMentionsGoFirstInTheStoreAndTheFirstLoadIsToldOnce) {
  community.addMessage("es", "moss", "@ana hola");
  manager->startReceivingNewMentions();
  settle();
  ASSERT_EQ(mentions->mentions().size(), 1);
  EXPECT_EQ(firstLoads, 1);
  community.addMessage("en", "lime", "@ana hi");
  nextCycle();
  ASSERT_EQ(mentions->mentions().size(), 2);
  EXPECT_EQ(mentions->mentions().first().nick, "lime");
  EXPECT_EQ(mentions->mentions().last().locale, "es");
  // Two polls brought one row each; a larger number would mean that a mention was delivered twice.
  EXPECT_EQ(received.size(), 2);
  EXPECT_EQ(firstLoads, 1);
  const ChatMention& newest = mentions->mentions().first();
  // "@ana hi" falls into two elements, the mention and the text after it.
  ASSERT_EQ(newest.elements.size(), 2);
  EXPECT_TRUE(std::holds_alternative<MentionToLoggedInUser>(newest.elements.first()))
      << "the signed-in member's own mention is marked";
}

TEST_F(MentionsManagerTest, ACancelledLoopEndsItsWaitSoAQuickRestartPollsOnlyOncePerSecond) {
  manager->startReceivingNewMentions();
  settle();
  ASSERT_EQ(mentionRequests(), 1);
  manager->cancel();
  manager->startReceivingNewMentions();
  settle();
  // A restart polls at once, without waiting for the second to pass.
  EXPECT_EQ(mentionRequests(), 2);
  for (int second = 1; second <= 3; ++second) {
    nextCycle();
    // If the first loop had survived the cancel, its requests would be added and the count would
    // run ahead of 2 plus the seconds.
    EXPECT_EQ(mentionRequests(), 2 + second) << "one loop, one request a second";
  }
}

TEST_F(MentionsManagerTest, AMutedAuthorsMentionIsDroppedButTheCursorMovesPastIt) {
  waitForTask(ana.mutedUsers->add("troll"));
  const qint64 mutedId = community.addMessage("en", "troll", "@ana boo").id;
  manager->startReceivingNewMentions();
  settle();
  EXPECT_TRUE(mentions->mentions().isEmpty());
  EXPECT_TRUE(received.isEmpty());
  nextCycle();
  const QList<FakeBackend::Request> requests = backend.requestsTo("mention/list");
  ASSERT_EQ(requests.size(), 2);
  // Nothing was stored or received yet, so the first poll has no cursor to send.
  EXPECT_FALSE(requests.first().queryValue("after"));
  EXPECT_EQ(requests.last().queryValue("after"), QString::number(mutedId))
      << "the muted mention is not fetched again on every cycle";
  EXPECT_EQ(requests.last().queryValue("version"), "2");
}

TEST_F(MentionsManagerTest, EachPollWithoutConnectionIsAnnouncedAndTheLoopGoesOn) {
  // The spy has to be connected before the start, or the first announcement could be missed.
  QSignalSpy offline(ana.streams.get(), &CommunityStreams::networkError);
  backend.dropNext("mention/list");
  manager->startReceivingNewMentions();
  settle();
  EXPECT_EQ(offline.size(), 1);
  // The failed poll counts as the first load.
  EXPECT_EQ(firstLoads, 1);
  community.addMessage("en", "lime", "@ana back?");
  nextCycle();
  // Only one request was dropped, so the second poll succeeds and adds no further announcement.
  EXPECT_EQ(offline.size(), 1);
  EXPECT_EQ(mentions->mentions().size(), 1);
}

}  // namespace
