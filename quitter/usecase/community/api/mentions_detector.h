#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "quitter/usecase/community/api/text_element.h"

// Splits a message text into plain text, mentions ("@" and nick characters) and links, one
// user-perceived character at a time. Stateless but for the signed-in nick.
class MentionsDetector {
 public:
  // `loggedInNick` in lower case, or none when nobody is signed in.
  explicit MentionsDetector(std::optional<QString> loggedInNick = std::nullopt);

  // None gives nothing.
  QList<ChatTextElement> detect(const std::optional<QString>& text) const;
  // Links and plain text only.
  static QList<ChatTextElement> parseText(const QString& text);

  // A character (grapheme) that holds one of a-z, A-Z, 0-9, ".", "_", "-".
  static bool isNickChar(const QString& character);
  ChatTextElement toMention(const QString& text) const;

 private:
  std::optional<QString> m_loggedInNick;
};
