#include "quitter/push/push_notification_display_manager.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>

#include "quitter/notifications/notification_id.h"
#include "quitter/notifications/payload_json_mapper.h"
#include "quitter/push/push_services_test_support.h"
#include "testing/wait_for_task.h"

using namespace std::chrono_literals;

namespace {

class PushNotificationDisplayManagerTest : public PushServicesTest {
 protected:
  static MentionPayload mention(const QString& nick, const QString& text,
                                std::optional<QString> avatar, qint64 id) {
    MentionPayload payload;
    payload.targetUserId = kSignedInUserId;
    payload.messageId = id;
    payload.nick = nick;
    payload.avatar = std::move(avatar);
    payload.text = text;
    payload.language = "es";
    payload.time = QDateTime::fromMSecsSinceEpoch(1735732800000 + id * 1000);
    return payload;
  }

  int pictureRequests() const { return backend.requestsTo("users/picture").size(); }
};

TEST_F(PushNotificationDisplayManagerTest, TheConversationHasEachAuthorOnceAndEveryMessage) {
  const QList<MentionPayload> mentions = {mention("lynx", "one", "lynx.png", 1),
                                          mention("otter", "two", std::nullopt, 2),
                                          mention("lynx", "three", "missing.png", 3)};
  const MentionConversation conversation =
      waitForTask(display()->mentionConversation(mentions, "Community"));
  ASSERT_EQ(conversation.persons.size(), 2);
  EXPECT_EQ(conversation.persons[0].nick, "lynx");
  ASSERT_TRUE(conversation.persons[0].iconPath.has_value()) << "the first mention's picture";
  EXPECT_FALSE(QImage(*conversation.persons[0].iconPath).isNull());
  EXPECT_EQ(conversation.persons[1], (MentionConversation::Person{"otter", std::nullopt}));
  EXPECT_EQ(pictureRequests(), 1) << "a later mention's avatar is not looked at";
  ASSERT_EQ(conversation.messages.size(), 3);
  EXPECT_EQ(conversation.messages[2],
            (MentionConversation::Message{"three", mentions[2].time, "lynx"}));
  EXPECT_EQ(conversation.title, "lynx") << "the newest mention's author";
  EXPECT_EQ(conversation.body, "three");
  EXPECT_EQ(conversation.conversationTitle, "Community");
}

TEST_F(PushNotificationDisplayManagerTest, OnAndroidTheMentionsAreOneNotificationReplacedByEachNew) {
  platform->overrideWrappedPlatform(WrappedPlatform::android);
  waitForTask(display()->displayMentionNotification({mention("otter", "first", std::nullopt, 1)}));
  waitForTask(display()->displayMentionNotification(
      {mention("otter", "first", std::nullopt, 1), mention("lynx", "second", "lynx.png", 2)}));
  ASSERT_EQ(centre->shown.size(), 2);
  for (const auto& shown : centre->shown) {
    EXPECT_EQ(shown.id, notificationIdFor("mentionNotificationId"));
    ASSERT_TRUE(shown.details.channel.has_value());
    EXPECT_EQ(shown.details.channel->id, "mentions");
    EXPECT_EQ(shown.details.subtitle, "Community");
  }
  EXPECT_EQ(centre->shown[1].title, "lynx");
  EXPECT_EQ(centre->shown[1].body, "second");
  EXPECT_TRUE(centre->shown[1].details.imagePath.has_value());
}

TEST_F(PushNotificationDisplayManagerTest, OnIosEachMentionIsItsOwnWithItsPictureWhenThereIsOne) {
  waitForTask(display()->displayMentionNotification({mention("otter", "no picture", std::nullopt, 1)}));
  waitForTask(display()->displayMentionNotification(
      {mention("otter", "no picture", std::nullopt, 1), mention("lynx", "with", "lynx.png", 2)}));
  ASSERT_EQ(centre->shown.size(), 2);
  EXPECT_EQ(centre->shown[0].id, 1);
  EXPECT_EQ(centre->shown[0].details, NotificationDetails{});
  EXPECT_EQ(centre->shown[1].id, 2);
  EXPECT_TRUE(centre->shown[1].details.imagePath.has_value());
}

TEST_F(PushNotificationDisplayManagerTest, APictureThatCannotBeHadLeavesTheNotificationWithoutIt) {
  platform->overrideWrappedPlatform(WrappedPlatform::android);
  BuddyNewInvitationPayload invitation;
  invitation.targetUserId = kSignedInUserId;
  invitation.buddyNick = "ghost";
  invitation.buddyAvatarUrl = "missing.png";
  invitation.invitationId = 5;
  waitForTask(display()->displayNewInvitationNotification(invitation));
  waitForTask(display()->displayMentionNotification({mention("ghost", "hi", "missing.png", 9)}));
  ASSERT_EQ(centre->shown.size(), 2) << "the 404 costs only the picture";
  EXPECT_EQ(centre->shown[0].title, "New buddy invitation");
  EXPECT_EQ(centre->shown[0].details.imagePath, std::nullopt);
  EXPECT_EQ(centre->shown[0].details.channel->id, "buddies");
  EXPECT_EQ(centre->shown[1].details.imagePath, std::nullopt);
}

TEST_F(PushNotificationDisplayManagerTest, IdsReplaceByNickAndNeverAcrossTime) {
  ReportedUserBannedPayload banned;
  banned.bannedNick = "lynx";
  waitForTask(display()->displayReportedUserBannedNotification(banned));
  waitForTask(display()->displayReportedUserBannedNotification(banned));
  banned.bannedNick = "otter";
  waitForTask(display()->displayReportedUserBannedNotification(banned));
  waitForTask(display()->displayNewLoginNotification());
  clock->advance(1s);
  waitForTask(display()->displayNewLoginNotification());
  ASSERT_EQ(centre->shown.size(), 5);
  EXPECT_EQ(centre->shown[0].id, centre->shown[1].id);
  EXPECT_NE(centre->shown[1].id, centre->shown[2].id);
  EXPECT_NE(centre->shown[3].id, centre->shown[4].id);
  EXPECT_EQ(centre->shown[3].id,
            notificationIdFor("new_login_" + QString::number(1735732800000)));
}

TEST_F(PushNotificationDisplayManagerTest, AccountNotificationsGoOutOnIosAndAndroidOnly) {
  struct Case {
    WrappedPlatform platform;
    int shown;
    bool channel;
  };
  for (const Case& c : {Case{WrappedPlatform::iOS, 1, false}, Case{WrappedPlatform::android, 1, true},
                        Case{WrappedPlatform::macOS, 0, false}}) {
    centre->shown.clear();
    platform->overrideWrappedPlatform(c.platform);
    waitForTask(display()->displayUserBannedNotification());
    ASSERT_EQ(centre->shown.size(), c.shown);
    if (c.shown) {
      EXPECT_EQ(centre->shown[0].details.channel.has_value(), c.channel);
    }
  }
}

TEST_F(PushNotificationDisplayManagerTest, AnUnsupportedAppLanguageGivesEnglishTexts) {
  appLocale = Locale{"xx", {}, {}};
  waitForTask(display()->displayUserUnbannedNotification());
  ASSERT_EQ(centre->shown.size(), 1);
  EXPECT_EQ(centre->shown[0].title, "Account restored");
}

}  // namespace
