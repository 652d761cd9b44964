#pragma once

#include <QString>
#include <optional>

// The chat field's edits as values: the text, and the cursor as a position in it.
struct ChatInputState {
  QString text;
  int cursor = 0;
  bool operator==(const ChatInputState&) const = default;
};

// The rules of the chat field's edits, apart from the widget: its length limit (600
// user-perceived characters), the word being typed, a chosen suggestion and a reply's "@nick ".
// An edit whose result would pass the limit is not made.
class ChatInputEditing {
 public:
  static constexpr int kMaxLength = 600;

  // User-perceived characters (grapheme clusters).
  static int length(const QString& text);
  static bool fits(const QString& text) { return length(text) <= kMaxLength; }
  // The last space-separated word before the cursor; empty for an empty text or a cursor at 0.
  static QString wordBeforeCursor(const ChatInputState& state);
  // The text before the cursor cut at its last "@", the suggestion and a space, then the rest;
  // the cursor after the space.
  static std::optional<ChatInputState> insertMention(const ChatInputState& state,
                                                     const QString& suggestion);
  // "@nick " at the cursor (after a space); nothing when the text before the cursor already
  // mentions that very nick, or the cursor lies beyond the text.
  static std::optional<ChatInputState> insertReply(const ChatInputState& state, const QString& nick);
  // `addition` appended at the end.
  static std::optional<ChatInputState> append(const QString& text, const QString& addition);
  // The text without its last user-perceived character.
  static ChatInputState removeLastCharacter(const QString& text);
};
