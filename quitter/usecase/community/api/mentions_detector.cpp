/*
 * Turns a message text into a list of elements in reading order. detect() walks the graphemes with
 * two buffers: current grows the run being read, and pending holds the plain text before an open
 * mention until that mention ends. Plain runs go through parseText(), which takes out the links.
 * In "hi @ana, yo" the comma closes the mention, giving "hi ", "@ana" and ", yo".
 */
#include "quitter/usecase/community/api/mentions_detector.h"

#include <QRegularExpression>
#include <QTextBoundaryFinder>

namespace {

QStringList graphemesOf(const QString& text) {
  QStringList graphemes;
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
  qsizetype start = 0;
  while (finder.toNextBoundary() != -1) {
    const qsizetype end = finder.position();
    graphemes << text.mid(start, end - start);
    start = end;
  }
  return graphemes;
}

// A bare host needs a last label of at least two letters: "a.com" matches, "3.14" does not.
const QRegularExpression& linkPattern() {
  static const QRegularExpression pattern(
      R"((https?:\/\/[^^\s<]+|(?:[A-Za-z0-9-]+\.)+[A-Za-z]{2,}(?:\/[^^\s<]*)?))",
      QRegularExpression::UseUnicodePropertiesOption);
  return pattern;
}

QString normalisedAddress(const QString& link) {
  if (link.startsWith("http://") || link.startsWith("https://")) return link;
  if (link.startsWith("www.")) return "https://" + link;
  return "http://" + link;
}

// A bare host glued to what comes before it by a scheme's broken slashes, or by dots (the rest
// of a malformed host such as "a..example.com"), is not a link.
bool isBrokenLink(const QString& link, const QString& before) {
  if (link.contains("..")) return true;
  // In "http:/a.com" the match is just "a.com", so the broken scheme shows only in the text before
  // it.
  if (link.startsWith("http")) return false;
  for (const char* broken : {"http:/", "https:/", "http//", "https//"}) {
    if (before.endsWith(QLatin1String(broken))) return true;
  }
  return before.endsWith('.');
}

// CR LF is one user-perceived character, so it is compared whole.
bool isMentionLineBreak(const QString& character) {
  return character == "\n" || character == "\r\n" || character == "\r";
}

}  // namespace

MentionsDetector::MentionsDetector(std::optional<QString> loggedInNick)
    : m_loggedInNick(std::move(loggedInNick)) {}

bool MentionsDetector::isNickChar(const QString& character) {
  static const QRegularExpression nickCharacter("[a-zA-Z0-9._-]");
  // Contains, not equals: an "e" with a combining accent counts, a precomposed "é" does not.
  return character.contains(nickCharacter);
}

ChatTextElement MentionsDetector::toMention(const QString& text) const {
  // Only the text is lowered here, so a stored nick with capitals would never match.
  if (m_loggedInNick && text.toLower() == "@" + *m_loggedInNick) {
    return MentionToLoggedInUser{text};
  }
  return Mention{text};
}

QList<ChatTextElement> MentionsDetector::detect(const std::optional<QString>& text) const {
  QList<ChatTextElement> elements;
  if (!text) return elements;
  const QStringList graphemes = graphemesOf(*text);
  QString pending;
  QString current;
  bool inMention = false;
  auto emitPendingAndMention = [&] {
    if (!pending.isEmpty()) elements << parseText(pending);
    elements << toMention(current);
    pending.clear();
    current.clear();
  };
  for (qsizetype i = 0; i < graphemes.size(); ++i) {
    const QString& character = graphemes[i];
    // A "@" straight after a mention opens the next one without looking ahead. In "@ana@ x" the
    // space turns it back into plain text, "@ x".
    if (inMention && current == "@" && (character == " " || isMentionLineBreak(character))) {
      inMention = false;
    }
    if (inMention) {
      if (character == "@") {
        emitPendingAndMention();
        current = "@";
        continue;
      }
      if (isNickChar(character)) {
        current += character;
        continue;
      }
      // No continue here: the character that ends the mention starts the next plain run below.
      emitPendingAndMention();
      inMention = false;
    }
    if (character == "@" && i + 1 < graphemes.size() && isNickChar(graphemes[i + 1])) {
      pending += current;
      current = "@";
      inMention = true;
    } else {
      current += character;
    }
  }
  if (!pending.isEmpty()) elements << parseText(pending);
  if (inMention && current.size() > 1) {
    elements << toMention(current);
  } else if (!current.isEmpty()) {
    // For "@ana@" the last "@" is still an open mention of one character, and becomes plain text.
    elements << (pending.isEmpty() && !inMention ? parseText(current)
                                                 : QList<ChatTextElement>{TextElement{current}});
  }
  return elements;
}

QList<ChatTextElement> MentionsDetector::parseText(const QString& text) {
  QList<ChatTextElement> elements;
  QString plain;
  qsizetype position = 0;
  QRegularExpressionMatchIterator matches = linkPattern().globalMatch(text);
  while (matches.hasNext()) {
    const QRegularExpressionMatch match = matches.next();
    plain += text.mid(position, match.capturedStart() - position);
    QString link = match.captured();
    position = match.capturedEnd();
    if (link.endsWith(')')) {
      link.chop(1);
      --position;
    }
    if (link.isEmpty() || isBrokenLink(link, text.left(match.capturedStart()))) {
      // Joining the plain run keeps the text around a broken link in one element.
      plain += link;
      continue;
    }
    if (!plain.isEmpty()) elements << TextElement{plain};
    plain.clear();
    elements << UrlElement{link, normalisedAddress(link)};
  }
  plain += text.mid(position);
  // An empty text gives one empty element, so the result is never an empty list.
  if (!plain.isEmpty() || elements.isEmpty()) elements << TextElement{plain};
  return elements;
}
