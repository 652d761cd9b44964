#include "quitter/push/push_message_handler.h"

#include <gtest/gtest.h>

#include <QCoro/QCoroFuture>
#include <QPromise>
#include <QTest>

#include "quitter/notifications/notification_id.h"
#include "quitter/notifications/payload_json_mapper.h"
#include "quitter/push/push_payload_types.h"
#include "quitter/push/push_services_test_support.h"
#include "testing/wait_for_task.h"

namespace {

// Preference writes run on a thread of their own.
constexpr int kPushStoreWaitMs = 5000;

// A stored session whose reading is under way until finishLoading().
class StillLoadingSessionProvider : public InMemorySessionProvider {
 public:
  StillLoadingSessionProvider() { m_load.start(); }
  QCoro::Task<> waitUntilLoaded() override { co_await m_load.future(); }
  void finishLoading() { m_load.finish(); }

 private:
  QPromise<void> m_load;
};

class PushMessageHandlerTest : public PushServicesTest {
 protected:
  void handle(const QJsonObject& json, HandlingType type = HandlingType::foreground) {
    waitForTask(handler()->handleMessage(messageOf(json), type));
  }
  bool waitForUnseen(qint64 count) {
    return QTest::qWaitFor([&] { return unseen()->count() == count; }, kPushStoreWaitMs);
  }
};

QJsonObject invitationJson(qint64 target) {
  return {{"messageType", "new-invitation"}, {"targetUserId", target},
          {"buddyNick", "otter"},            {"invitationId", 42}};
}

TEST_F(PushMessageHandlerTest, EachTypeBecomesItsNotification) {
  signInAs(kSignedInUserId);
  struct Case {
    QJsonObject json;
    QString title;
    QString body;
    std::optional<Payload> payload;
  };
  const QList<Case> cases = {
      {{{"messageType", "debug"}}, "Debug notification",
       "It seems the push notification system is working fine", std::nullopt},
      {{{"messageType", "activated"}}, "Account activated", {},
       Payload{PushPayloadTypes::kEmailValidated, {}, {}, {}}},
      {{{"messageType", "banned"}}, "Account suspended", {},
       Payload{PushPayloadTypes::kUserBanned, {}, {}, {}}},
      {{{"messageType", "unbanned"}}, "Account restored", {},
       Payload{PushPayloadTypes::kUserUnbanned, {}, {}, {}}},
      {{{"messageType", "new-signin"}}, {}, {}, Payload{PushPayloadTypes::kNewLogin, {}, {}, {}}},
      {invitationJson(kSignedInUserId), "New buddy invitation", "otter wants to be your buddy",
       Payload{PushPayloadTypes::kBuddyNewInvitation, "42", {}, {}}},
      {{{"messageType", "invitation-accepted"},
        {"buddyNick", "otter"},
        {"buddyAvatarUrl", "otter.png"},
        {"invitationId", 43}},
       "New buddy", "otter and you are now buddies",
       Payload{PushPayloadTypes::kBuddyInvitationAccepted, "43", "otter", {}}},
      {{{"messageType", "reported-user-banned"}, {"bannedNick", "lynx"}, {"bannedAvatarUrl", "lynx.png"}},
       "lynx has been banned", {},
       Payload{PushPayloadTypes::kReportedUserBanned, {}, "lynx", "lynx.png"}},
  };
  for (const Case& c : cases) {
    QJsonObject json = c.json;
    json.insert("targetUserId", kSignedInUserId);
    SCOPED_TRACE(json.value("messageType").toString().toStdString());
    centre->shown.clear();
    handle(json);
    ASSERT_EQ(centre->shown.size(), 1);
    const auto& shown = centre->shown.first();
    if (!c.title.isEmpty()) {
      EXPECT_EQ(shown.title, c.title);
    }
    if (!c.body.isEmpty()) {
      EXPECT_EQ(shown.body, c.body);
    }
    EXPECT_FALSE(shown.title.isEmpty());
    EXPECT_FALSE(shown.body.isEmpty());
    EXPECT_EQ(shown.payload, c.payload ? std::optional<QString>(PayloadJsonMapper::toJson(*c.payload))
                                       : std::nullopt);
  }
}

TEST_F(PushMessageHandlerTest, AMessageForAnotherAccountOrWhileSignedOutProducesNothing) {
  handle(invitationJson(kSignedInUserId));
  EXPECT_TRUE(centre->shown.isEmpty()) << "signed out";
  signInAs(kSignedInUserId);
  handle(invitationJson(kSignedInUserId + 1));
  handle(mentionJson("lynx", "hola", std::nullopt, kSignedInUserId + 1));
  EXPECT_TRUE(centre->shown.isEmpty());
  EXPECT_TRUE(waitForTask(mentions()->load()).isEmpty());
  handle(invitationJson(kSignedInUserId));
  ASSERT_EQ(centre->shown.size(), 1);
  EXPECT_EQ(centre->shown.first().id, notificationIdFor("new-invitation42"));
}

TEST_F(PushMessageHandlerTest, AMessageThatComesWhileTheSessionLoadsWaitsForIt) {
  auto loading = std::make_shared<StillLoadingSessionProvider>();
  session = loading;
  QCoro::Task<> handling =
      handler()->handleMessage(messageOf(invitationJson(kSignedInUserId)), HandlingType::foreground);
  QCoreApplication::processEvents();
  EXPECT_TRUE(centre->shown.isEmpty());
  // The stored session turns out to be the message's account.
  signInAs(kSignedInUserId);
  loading->finishLoading();
  waitForTask(std::move(handling));
  ASSERT_EQ(centre->shown.size(), 1);
  EXPECT_EQ(centre->shown.first().id, notificationIdFor("new-invitation42"));
}

TEST_F(PushMessageHandlerTest, AMessageThatCannotBeReadFailsAndLeavesNothing) {
  signInAs(kSignedInUserId);
  const QList<RemoteMessage> unreadable = {
      RemoteMessage{},
      RemoteMessage{{{"other", "x"}}},
      RemoteMessage{{{"message", "not json"}}},
      messageOf({{"messageType", "quiz"}, {"targetUserId", kSignedInUserId}}),
      messageOf({{"messageType", "mention"}, {"targetUserId", kSignedInUserId}}),
  };
  for (const RemoteMessage& message : unreadable) {
    EXPECT_THROW(waitForTask(handler()->handleMessage(message, HandlingType::foreground)),
                 std::runtime_error);
  }
  EXPECT_TRUE(centre->shown.isEmpty());
  EXPECT_TRUE(waitForTask(mentions()->load()).isEmpty());
  EXPECT_FALSE(preferences()->getInt(UnseenMentionsDatabase::kKey).has_value());
}

TEST_F(PushMessageHandlerTest, AMutedAuthorChangesNothing) {
  signInAs(kSignedInUserId);
  ASSERT_TRUE(waitForTask(preferences()->setStringList(
      PreferencePushCommunityState::kMutedUsersKey, {"otter", "lynx"})));
  handle(mentionJson("lynx", "hola"), HandlingType::background);
  handle(mentionJson("Otter", "case counts"));
  ASSERT_TRUE(waitForUnseen(1)) << "only the nick that differs in case counts";
  EXPECT_EQ(waitForTask(mentions()->load()).size(), 1);
  ASSERT_EQ(centre->shown.size(), 1);
  EXPECT_EQ(centre->shown.first().title, "Otter");
}

TEST_F(PushMessageHandlerTest, AMentionIsStoredCountedAndShownAndCancelsTheReminder) {
  signInAs(kSignedInUserId);
  handle(mentionJson("lynx", "hola", std::nullopt, kSignedInUserId, 9001));
  ASSERT_TRUE(waitForUnseen(1));
  EXPECT_EQ(preferences()->getInt(UnseenMentionsDatabase::kKey), 1);
  const QList<MentionPayload> stored = waitForTask(mentions()->load());
  ASSERT_EQ(stored.size(), 1);
  EXPECT_EQ(stored.first().nick, "lynx");
  EXPECT_EQ(stored.first().messageId, 9001);
  ASSERT_EQ(centre->shown.size(), 1);
  EXPECT_EQ(centre->shown.first().id, 9001) << "iOS: the message id";
  EXPECT_EQ(centre->shown.first().body, "hola");
  EXPECT_EQ(centre->shown.first().payload,
            PayloadJsonMapper::toJson(Payload{PushPayloadTypes::kMention, "es", {}, {}}));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !centre->cancelled.isEmpty(); }, kPushStoreWaitMs));
  EXPECT_EQ(centre->cancelled, QList<int>{notificationIdFor("missingMentionsNotificationId")});
}

TEST_F(PushMessageHandlerTest, TheOpenChatOfTheRoomLeavesTheCountButStillShows) {
  signInAs(kSignedInUserId);
  openChatTab("es");
  handle(mentionJson("lynx", "seen"));
  EXPECT_EQ(centre->shown.size(), 1);
  EXPECT_EQ(waitForTask(mentions()->load()).size(), 1);
  // Another room's mention, or one handled in the background, counts.
  handle(mentionJson("lynx", "later"), HandlingType::background);
  ASSERT_TRUE(waitForUnseen(1));
  EXPECT_EQ(centre->shown.size(), 2);
  EXPECT_EQ(preferences()->getInt(UnseenMentionsDatabase::kKey), 1);
}

TEST_F(PushMessageHandlerTest, ABackgroundWorkerHasCountedTheMentionWhenItsHandlingEnds) {
  signInAs(kSignedInUserId);
  handle(mentionJson("lynx", "hola"), HandlingType::background);
  EXPECT_EQ(unseen()->count(), 1) << "no waiting: the worker may end right after";
  EXPECT_EQ(PreferenceStore(m_home.path() + "/preferences.sqlite").getInt(UnseenMentionsDatabase::kKey),
            1);
  EXPECT_EQ(centre->shown.size(), 1);
}

TEST_F(PushMessageHandlerTest, OnlyTheBackgroundStartsTheNotificationCentre) {
  signInAs(kSignedInUserId);
  handle({{"messageType", "debug"}, {"targetUserId", kSignedInUserId}});
  EXPECT_EQ(backgroundNotificationStarts, 0);
  handle({{"messageType", "debug"}, {"targetUserId", kSignedInUserId}}, HandlingType::background);
  EXPECT_EQ(backgroundNotificationStarts, 1);
}

TEST_F(PushMessageHandlerTest, FiftyMentionsHandledAtOnceAreAllKeptAndCounted) {
  signInAs(kSignedInUserId);
  std::vector<QCoro::Task<>> running;
  for (int i = 0; i < 50; ++i) {
    running.push_back(handler()->handleMessage(
        messageOf(mentionJson("lynx", QString("m%1").arg(i), std::nullopt, kSignedInUserId, i)),
        HandlingType::foreground));
  }
  for (QCoro::Task<>& task : running) waitForTask(std::move(task));
  const QList<MentionPayload> stored = waitForTask(mentions()->load());
  EXPECT_EQ(stored.size(), 50);
  QSet<qint64> ids;
  for (const MentionPayload& mention : stored) ids.insert(mention.messageId);
  EXPECT_EQ(ids.size(), 50);
  ASSERT_TRUE(waitForUnseen(50)) << unseen()->count();
}

// The app and a background worker each have their own store on the one file.
TEST_F(PushMessageHandlerTest, MentionsAddedByTwoWorkersAtOnceAreAllKept) {
  auto otherStore = std::make_shared<PreferenceStore>(m_home.path() + "/preferences.sqlite");
  MentionNotificationDatabase app(preferences());
  MentionNotificationDatabase worker(otherStore);
  UnseenMentionsDatabase appCount(preferences());
  UnseenMentionsDatabase workerCount(otherStore);
  std::vector<QCoro::Task<QList<MentionPayload>>> adds;
  std::vector<QCoro::Task<>> counts;
  for (int i = 0; i < 25; ++i) {
    MentionPayload mention;
    mention.targetUserId = kSignedInUserId;
    mention.nick = "lynx";
    mention.text = "t";
    mention.language = "es";
    mention.time = QDateTime::fromMSecsSinceEpoch(1735732800000);
    mention.messageId = 2 * i;
    adds.push_back(app.addMentionNotification(mention));
    counts.push_back(appCount.addNewUnreadMention());
    mention.messageId = 2 * i + 1;
    adds.push_back(worker.addMentionNotification(mention));
    counts.push_back(workerCount.addNewUnreadMention());
  }
  for (auto& task : adds) waitForTask(std::move(task));
  for (auto& task : counts) waitForTask(std::move(task));
  EXPECT_EQ(waitForTask(app.load()).size(), 50);
  waitForTask(appCount.load());
  EXPECT_EQ(appCount.count(), 50);
}

}  // namespace
