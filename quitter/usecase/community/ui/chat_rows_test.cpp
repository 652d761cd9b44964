/*
 * Checks how chat rows become list items and what the built widgets show, with the signed-in
 * account, the room and the clock under the test's control. Most tests make a row with `message`,
 * build it into the window through `ChatRowMapper` and look its parts up by type or object name.
 * Who is signed in must be settled before a row is built, as the widget chosen depends on it.
 */
#include <QLabel>

#include "common/widget/layout/opacity_fader.h"
#include "quitter/usecase/community/api/community_streams.h"
#include "quitter/usecase/community/api/mentions_detector.h"
#include "quitter/usecase/community/chat_row.h"
#include "quitter/usecase/community/ui/chat_row_mapper.h"
#include "quitter/usecase/community/ui/community_ui_test_support.h"
#include "quitter/usecase/community/ui/message_avatar_circle.h"
#include "quitter/usecase/community/ui/peer_message.h"
#include "quitter/usecase/community/ui/text_with_mentions.h"

namespace {

class ChatRowsTest : public CommunityUiTest {
 protected:
  ChatMessage message(qint64 id, const QString& nick, const QString& room = "en") const {
    ChatMessage row;
    row.id = id;
    // The local id is set for stored rows as well, so the key tests show that a real message id
    // wins over it.
    row.localId = QStringLiteral("local-%1").arg(id);
    row.nick = nick;
    row.originalText = "hi @moss";
    row.elements = MentionsDetector().detect(row.originalText);
    row.locale = room;
    row.date = clock->now();
    return row;
  }
  // The row's widget, placed in the window as the chat list would.
  QWidget* build(const ChatRow& row) {
    QWidget* widget = ChatRowMapper::mapRow(row).build();
    // `isVisible` is true only for a widget whose parents are shown too, so the row goes into the
    // screen before it is examined.
    fixture->screen->layout()->addWidget(widget);
    ScreenFixture::settle();
    return widget;
  }
};

TEST_F(ChatRowsTest, RowsAreKeyedByMessageIdAndTheUnsentOwnRowByItsLocalId) {
  EXPECT_EQ(ChatRowMapper::mapRow(message(7, "moss")).id, QVariant::fromValue<qint64>(7));
  // Id 0 stands for a row the server has not numbered, so the key falls back on the local id.
  EXPECT_EQ(ChatRowMapper::mapRow(message(0, "ana")).id, QVariant("local-0"));
  EXPECT_EQ(ChatRowMapper::mapRow(message(7, "moss")).groupId, "moss");
  const FancyListItem bot = ChatRowMapper::mapRow(BotMessage{3, "<b>rules</b>"});
  EXPECT_EQ(bot.groupId, "velmorabot");
  // Built without a parent, so the test deletes the label itself.
  auto* botView = qobject_cast<QLabel*>(bot.build());
  ASSERT_TRUE(botView);
  EXPECT_EQ(botView->textFormat(), Qt::PlainText);
  delete botView;
}

TEST_F(ChatRowsTest, TheSignedInNickExactlyMakesTheOwnRowWhoseTickWaitsForTheEcho) {
  signIn(addAccount("ana"));
  // The nick is compared exactly: "Ana" is somebody else to the signed-in "ana".
  EXPECT_EQ(build(message(4, "Ana"))->objectName(), "peer_message") << "another letter case";
  QWidget* unsent = build(message(0, "ana"));
  EXPECT_EQ(unsent->objectName(), "my_message");
  EXPECT_FALSE(unsent->findChild<QWidget*>("message-received-tick")->isVisible());
  QWidget* echoed = build(message(5, "ana"));
  EXPECT_TRUE(echoed->findChild<QWidget*>("message-received-tick")->isVisible());
  // `mapRow` leaves the fade off; only `mapEcho` asks for it.
  EXPECT_EQ(echoed->findChild<OpacityFader*>(), nullptr)
      << "a stored own message shows its tick still";
}

TEST_F(ChatRowsTest, AMessageIsLaidOutInItsRoomsDirection) {
  // The room alone decides: the text is the same in both messages and only the room's code
  // differs.
  QWidget* arabic = build(message(1, "nour", "ar"));
  EXPECT_EQ(arabic->findChild<TextWithMentions*>()->layoutDirection(), Qt::RightToLeft);
  QWidget* english = build(message(2, "moss", "en"));
  EXPECT_EQ(english->findChild<TextWithMentions*>()->layoutDirection(), Qt::LeftToRight);
}

TEST_F(ChatRowsTest, AnAuthorWithoutACachedPictureShowsThePlaceholder) {
  QWidget* row = build(message(1, "moss"));
  auto* avatar = row->findChild<MessageAvatarCircle*>();
  ASSERT_TRUE(avatar);
  EXPECT_FALSE(avatar->avatar());
}

TEST_F(ChatRowsTest, OnlyTopAdministratorsSeeTheIds) {
  // Nobody is signed in yet, so the ids are absent; the same row built after the sign-in below has
  // them.
  EXPECT_FALSE(build(message(9, "moss"))->findChild<QWidget*>("god_debug_info"));
  signIn(addAccount("god"));
  auto* info = build(message(9, "moss"))->findChild<QLabel*>("god_debug_info");
  ASSERT_TRUE(info);
  EXPECT_EQ(info->text(), "backendId: 9\nlocalId: local-9");
}

TEST_F(ChatRowsTest, ReplyingToAMentionFromAnotherRoomMovesThereThenWritesTheNick) {
  // The mention's room is "es", and the test expects that room to be selected once the reply is
  // clicked.
  ChatMention mention{21, "moss", MentionsDetector().detect("@ana hola"), std::nullopt, "es",
                      clock->now()};
  auto* row = qobject_cast<PeerMessage*>(build(mention));
  ASSERT_TRUE(row);
  QStringList heard;
  const std::shared_ptr<CommunityStreams> streams = getIt<CommunityStreams>();
  // Both signals write into one list, so the test checks their order as well as their arrival.
  QObject::connect(streams.get(), &CommunityStreams::goToFirstTab, [&] { heard << "chat tab"; });
  QObject::connect(streams.get(), &CommunityStreams::reply,
                   [&](const QString& nick) { heard << "reply " + nick; });
  row->onReplyClicked();
  settle();
  EXPECT_EQ(getIt<SelectedLanguageDatabase>()->selectedLanguage().code, "es");
  // At this point the tab change has been heard but the reply has not, since it waits on the
  // clock.
  EXPECT_EQ(heard, QStringList{"chat tab"});
  // Moving the test's clock by 500 ms lets the waiting reply go on.
  clock->advance(std::chrono::milliseconds(500));
  settle();
  EXPECT_EQ(heard, (QStringList{"chat tab", "reply moss"}));
}

}  // namespace
