#include "quitter/push/firebase_payload_mapper.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

namespace {

QString pushText(const QJsonObject& json) {
  return QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact));
}

std::string mapperError(const QString& text) {
  try {
    FirebasePayloadMapper::map(text);
  } catch (const std::runtime_error& error) {
    return error.what();
  }
  return "no error";
}

TEST(FirebasePayloadMapperTest, EachTypeBecomesItsRecordWithItsTarget) {
  const QList<QPair<QString, std::size_t>> table = {
      {"debug", 0},      {"banned", 2},         {"unbanned", 3},
      {"activated", 4},  {"new-signin", 5},
  };
  for (const auto& [type, index] : table) {
    const FirebasePayload payload =
        FirebasePayloadMapper::map(pushText({{"messageType", type}, {"targetUserId", 12}}));
    EXPECT_EQ(payload.index(), index) << type.toStdString();
    EXPECT_EQ(targetUserIdOf(payload), 12);
  }
  const FirebasePayload invitation = FirebasePayloadMapper::map(
      pushText({{"messageType", "new-invitation"}, {"targetUserId", 12}, {"buddyNick", "otter"},
                {"buddyAvatarUrl", "o.png"}, {"invitationId", 42}}));
  ASSERT_TRUE(std::holds_alternative<BuddyNewInvitationPayload>(invitation));
  EXPECT_EQ(std::get<BuddyNewInvitationPayload>(invitation).invitationId, 42);
  EXPECT_EQ(std::get<BuddyNewInvitationPayload>(invitation).buddyAvatarUrl, "o.png");
  const FirebasePayload accepted = FirebasePayloadMapper::map(
      pushText({{"messageType", "invitation-accepted"}, {"targetUserId", 12},
                {"buddyNick", "otter"}, {"invitationId", 43}}));
  ASSERT_TRUE(std::holds_alternative<BuddyInvitationAcceptedPayload>(accepted));
  EXPECT_EQ(std::get<BuddyInvitationAcceptedPayload>(accepted).buddyAvatarUrl, std::nullopt);
  const FirebasePayload banned = FirebasePayloadMapper::map(pushText(
      {{"messageType", "reported-user-banned"}, {"targetUserId", 12}, {"bannedNick", "lynx"}}));
  ASSERT_TRUE(std::holds_alternative<ReportedUserBannedPayload>(banned));
  EXPECT_EQ(std::get<ReportedUserBannedPayload>(banned).bannedNick, "lynx");
}

TEST(FirebasePayloadMapperTest, AMentionReadsItsOneLetterKeysAndWritesThemBack) {
  const QJsonObject json{{"messageType", "mention"}, {"targetUserId", 12}, {"i", qint64(9007199254740993)},
                         {"f", "lynx"},              {"a", "lynx.png"},    {"t", "hola @ana"},
                         {"l", "es"},                {"w", qint64(1735732800123)}};
  const FirebasePayload payload = FirebasePayloadMapper::map(pushText(json));
  ASSERT_TRUE(std::holds_alternative<MentionPayload>(payload));
  const MentionPayload& mention = std::get<MentionPayload>(payload);
  EXPECT_EQ(mention.messageId, 9007199254740993) << "64-bit ids stay exact";
  EXPECT_EQ(mention.nick, "lynx");
  EXPECT_EQ(mention.avatar, "lynx.png");
  EXPECT_EQ(mention.language, "es");
  EXPECT_EQ(mention.time.toMSecsSinceEpoch(), 1735732800123);
  EXPECT_EQ(mention.time.timeSpec(), Qt::LocalTime);
  EXPECT_EQ(mention.toJson(), json);
  EXPECT_EQ(MentionPayload::fromJson(mention.toJson()), mention);

  QJsonObject withoutAvatar = json;
  withoutAvatar.remove("a");
  EXPECT_EQ(MentionPayload::fromJson(withoutAvatar).avatar, std::nullopt);
  EXPECT_TRUE(MentionPayload::fromJson(withoutAvatar).toJson().value("a").isNull());
}

TEST(FirebasePayloadMapperTest, UnreadableMessagesAreRejected) {
  const QList<QPair<QString, std::string>> table = {
      {pushText({{"messageType", "quiz"}, {"targetUserId", 1}}), "Unknown message type: quiz"},
      {pushText({{"messageType", "quiz"}}), "Unknown message type: quiz"},
      {pushText({{"targetUserId", 1}}), "Unknown message type: "},
      {"[1]", "The push message is not a JSON object"},
      {"{broken", "The push message is not a JSON object"},
      {pushText({{"messageType", "debug"}, {"targetUserId", "1"}}), "\"targetUserId\" is not an integer"},
      {pushText({{"messageType", "debug"}, {"targetUserId", 1.5}}), "\"targetUserId\" is not an integer"},
      {pushText({{"messageType", "debug"}}), "\"targetUserId\" is not an integer"},
      {pushText({{"messageType", "new-invitation"}, {"targetUserId", 1}, {"buddyNick", "x"}}),
       "\"invitationId\" is not an integer"},
      {pushText({{"messageType", "mention"}, {"targetUserId", 1}, {"i", 1}, {"f", 5}}),
       "\"f\" is not a text"},
  };
  for (const auto& [text, error] : table) {
    EXPECT_NE(mapperError(text).find(error), std::string::npos)
        << text.toStdString() << " gave " << mapperError(text);
  }
}

}  // namespace
