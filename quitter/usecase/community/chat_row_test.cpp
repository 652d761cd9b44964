/*
 * Checks which key a chat row gets in the list, and the text form of a message.
 */
#include "quitter/usecase/community/chat_row.h"

#include <gtest/gtest.h>

namespace {

TEST(ChatRowTest, RowsAreKeyedByMessageIdAndOnlyTheUnsentOwnRowByItsLocalId) {
  // All three messages share one local id, so only the message id can tell them apart; id 0 makes
  // this one fall back to the local id.
  const ChatMessage ownUnsent{0, QString("Ab3!xYz9Ab3!xYz9"), "lynx", "hi", {}, {}, "en", {}};
  const ChatMessage echoed{41, QString("Ab3!xYz9Ab3!xYz9"), "lynx", "hi", {}, {}, "en", {}};
  // Another writer sent the same "lid": a different message, a different row.
  const ChatMessage copycat{42, QString("Ab3!xYz9Ab3!xYz9"), "moss", "gotcha", {}, {}, "en", {}};
  EXPECT_EQ(chatListId(ownUnsent), QVariant(QString("Ab3!xYz9Ab3!xYz9")));
  EXPECT_EQ(chatListId(echoed), QVariant::fromValue(qint64(41)));
  EXPECT_NE(chatListId(echoed), chatListId(copycat));
  // A bot row has no local id and is keyed by its number.
  EXPECT_EQ(chatListId(BotMessage{7, "welcome"}), QVariant::fromValue(qint64(7)));
  EXPECT_EQ(ChatMessage(echoed).toString(),
            "ChatMessage{nick: lynx, originalText: hi, avatar: null, locale: en}");
}

}  // namespace
