/*
 * Computes each edit of the chat field as a new text and cursor, without touching a widget. The
 * insertions end in `withinChatLimit`, so one that grows too long yields nothing and the caller
 * keeps what it had. Lengths count graphemes, while cursors count UTF-16 units.
 */
#include "quitter/usecase/community/ui/chat_input_editing.h"

#include <QTextBoundaryFinder>

#include "quitter/usecase/community/api/mentions_detector.h"

namespace {

std::optional<ChatInputState> withinChatLimit(ChatInputState state) {
  if (!ChatInputEditing::fits(state.text)) return std::nullopt;
  return state;
}

}  // namespace

// Steps from one grapheme boundary to the next until the finder reports -1; "e" with a combining
// accent takes one step.
int ChatInputEditing::length(const QString& text) {
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
  int count = 0;
  while (finder.toNextBoundary() > 0) ++count;
  return count;
}

QString ChatInputEditing::wordBeforeCursor(const ChatInputState& state) {
  if (state.text.isEmpty() || state.cursor <= 0) return {};
  const QString before = state.text.left(state.cursor);
  // Without a space `lastIndexOf` gives -1, so the word starts at 0. For "hi @li" the space is at
  // 2 and the word starts at 3.
  return before.mid(before.lastIndexOf(' ') + 1);
}

std::optional<ChatInputState> ChatInputEditing::insertMention(const ChatInputState& state,
                                                              const QString& suggestion) {
  const int cursor = std::clamp(state.cursor, 0, static_cast<int>(state.text.size()));
  const QString before = state.text.left(cursor);
  const int at = before.lastIndexOf('@');
  // The suggestion brings its own "@". Without an "@" before the cursor it is simply added there.
  const QString start = (at < 0 ? before : before.left(at)) + suggestion + " ";
  return withinChatLimit({start + state.text.mid(cursor), static_cast<int>(start.size())});
}

std::optional<ChatInputState> ChatInputEditing::insertReply(const ChatInputState& state,
                                                            const QString& nick) {
  if (state.cursor < 0 || state.cursor > state.text.size()) return std::nullopt;
  QString before = state.text.left(state.cursor);
  const QString after = state.text.mid(state.cursor);
  const QString mention = "@" + nick;
  // Whole mentions are compared, so "@mossy" does not block "@moss". A mention after the cursor is
  // not looked at.
  for (const ChatTextElement& element : MentionsDetector().detect(before)) {
    const auto* existing = std::get_if<Mention>(&element);
    if (existing && existing->text == mention) return std::nullopt;
  }
  if (!before.isEmpty() && !before.endsWith(' ')) before += ' ';
  QString first = before + mention + " ";
  // Leading blanks go before the cursor is worked out: "   " becomes "@moss " with the cursor at
  // 6. The search finds something, since the mention starts with "@".
  const auto firstVisible = std::find_if(first.cbegin(), first.cend(),
                                         [](QChar c) { return !c.isSpace(); });
  first = first.mid(static_cast<int>(firstVisible - first.cbegin()));
  return withinChatLimit({first + after, static_cast<int>(first.size())});
}

std::optional<ChatInputState> ChatInputEditing::append(const QString& text,
                                                       const QString& addition) {
  const QString result = text + addition;
  return withinChatLimit({result, static_cast<int>(result.size())});
}

ChatInputState ChatInputEditing::removeLastCharacter(const QString& text) {
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
  finder.toEnd();
  const qsizetype start = text.isEmpty() ? 0 : finder.toPreviousBoundary();
  const QString result = text.left(std::max<qsizetype>(start, 0));
  return {result, static_cast<int>(result.size())};
}
