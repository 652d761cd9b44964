#pragma once

#include <QString>
#include <variant>

// The pieces a message text is split into, in text order.
struct TextElement {
  QString text;
  bool operator==(const TextElement&) const = default;
};
// A link: the text as written and the address to open.
struct UrlElement {
  QString text;
  QString url;
  bool operator==(const UrlElement&) const = default;
};
// A mention of another member, "@" included.
struct Mention {
  QString text;
  bool operator==(const Mention&) const = default;
};
// A mention of the signed-in member, "@" included.
struct MentionToLoggedInUser {
  QString text;
  bool operator==(const MentionToLoggedInUser&) const = default;
};

using ChatTextElement = std::variant<TextElement, UrlElement, Mention, MentionToLoggedInUser>;
