/*
 * Checks the chat field's edit rules on plain values, mostly as tables of a state and the result
 * expected from it. The cursors are positions in the QString, whereas the limit counts graphemes,
 * and several cases exist to keep these two apart.
 */
#include "quitter/usecase/community/ui/chat_input_editing.h"

#include <gtest/gtest.h>

namespace {

// One user-perceived character that takes several QChars, which is what makes it useful for the
// limit and backspace cases.
const QString kFamily = QString::fromUtf8("\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7");

TEST(ChatInputEditing, TheWordBeforeTheCursorIsTheLastSpaceSeparatedOne) {
  // A cursor right after a space gives an empty word, and text after the cursor does not count.
  const struct {
    ChatInputState state;
    QString word;
  } cases[] = {
      {{"hi @li", 6}, "@li"},
      {{"hi @li ", 7}, ""},
      {{"hi @li there", 6}, "@li"},
      {{"@", 1}, "@"},
      {{"", 0}, ""},
      {{"hi", 0}, ""},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(ChatInputEditing::wordBeforeCursor(each.state), each.word)
        << each.state.text.toStdString() << " @" << each.state.cursor;
  }
}

TEST(ChatInputEditing, AChosenSuggestionReplacesTheWordFromItsAtAndLeavesTheCursorAfterTheSpace) {
  const auto edited = ChatInputEditing::insertMention({"hi @li there", 6}, "@Lime");
  ASSERT_TRUE(edited);
  // Two spaces remain: the one the edit adds and the one that stood after the word. The cursor is
  // 3 + 5 + 1 = 9.
  EXPECT_EQ(edited->text, "hi @Lime  there");
  EXPECT_EQ(edited->cursor, 9);
  const auto atEnd = ChatInputEditing::insertMention({"hi @li", 6}, "@Lime");
  ASSERT_TRUE(atEnd);
  EXPECT_EQ(*atEnd, (ChatInputState{"hi @Lime ", 9}));
}

TEST(ChatInputEditing, AReplyAddsItsMentionOnceAndAWordMentioningALongerNickDoesNotBlockIt) {
  // In the last case "ab" gains a space, "@moss" and another space, so the cursor is 2 + 1 + 5 + 1
  // = 9. "hello" with cursor 6 is refused, as the text ends at 5.
  const struct {
    ChatInputState state;
    std::optional<ChatInputState> result;
  } cases[] = {
      {{"hello", 5}, ChatInputState{"hello @moss ", 12}},
      {{"hello ", 6}, ChatInputState{"hello @moss ", 12}},
      {{"", 0}, ChatInputState{"@moss ", 6}},
      {{"   ", 3}, ChatInputState{"@moss ", 6}},
      {{"hello @moss ", 12}, std::nullopt},
      {{"@moss, again", 12}, std::nullopt},
      {{"hi @mossy", 9}, ChatInputState{"hi @mossy @moss ", 16}},
      {{"hello", 6}, std::nullopt},
      {{"ab cd", 2}, ChatInputState{"ab @moss  cd", 9}},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(ChatInputEditing::insertReply(each.state, "moss"), each.result)
        << each.state.text.toStdString() << " @" << each.state.cursor;
  }
}

TEST(ChatInputEditing, TheLimitCountsUserPerceivedCharacters) {
  EXPECT_EQ(ChatInputEditing::length(kFamily), 1);
  EXPECT_EQ(ChatInputEditing::length(QString("e\u0301")), 1);
  EXPECT_TRUE(ChatInputEditing::fits(QString(600, 'a')));
  EXPECT_FALSE(ChatInputEditing::fits(QString(601, 'a')));
  // 599 letters and one family make exactly 600 characters, although the string holds more QChars.
  EXPECT_TRUE(ChatInputEditing::fits(QString(599, 'a') + kFamily));
}

TEST(ChatInputEditing, NoInsertionTakesTheTextPastTheLimit) {
  // 598 letters with " @moss " added would come to 605 characters.
  const QString full(598, 'a');
  EXPECT_FALSE(ChatInputEditing::insertReply({full, 598}, "moss"));
  EXPECT_FALSE(ChatInputEditing::insertMention({full + " @m", 601}, "@moss"));
  EXPECT_FALSE(ChatInputEditing::append(QString(600, 'a'), kFamily));
  const auto fits = ChatInputEditing::append(QString(599, 'a'), kFamily);
  ASSERT_TRUE(fits);
  EXPECT_EQ(fits->text, QString(599, 'a') + kFamily);
  EXPECT_EQ(fits->cursor, fits->text.size());
}

TEST(ChatInputEditing, BackspaceRemovesAWholeFamilyEmojiAtOnce) {
  EXPECT_EQ(ChatInputEditing::removeLastCharacter("hi " + kFamily), (ChatInputState{"hi ", 3}));
  // The accent goes together with its letter: five QChars become three.
  EXPECT_EQ(ChatInputEditing::removeLastCharacter(QString("cafe\u0301")), (ChatInputState{"caf", 3}));
  EXPECT_EQ(ChatInputEditing::removeLastCharacter(""), (ChatInputState{"", 0}));
}

}  // namespace
