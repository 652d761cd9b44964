/*
 * Checks how message text is split into plain text, links, mentions of other members and mentions
 * of the signed-in one. Each case compares the detector's element list, rendered to one line by
 * describe, with an expected string, so the kind, order and exact text of the pieces are checked
 * together. The first two tests go through detect, which finds mentions as well as links; the last
 * calls the static parseText with link cases only.
 */
#include "quitter/usecase/community/api/mentions_detector.h"

#include <gtest/gtest.h>

namespace {

// Renders each piece as a tag with its text in brackets, joined by single spaces. A variant holds
// one alternative at a time, so one branch fires per element. Spaces inside the brackets belong to
// the message: "hi @otter!" gives "T(hi ) M(@otter) T(!)". An empty list gives an empty string.
QString describe(const QList<ChatTextElement>& elements) {
  QStringList parts;
  for (const ChatTextElement& element : elements) {
    if (const auto* text = std::get_if<TextElement>(&element)) parts << "T(" + text->text + ")";
    if (const auto* url = std::get_if<UrlElement>(&element)) {
      parts << "U(" + url->text + "->" + url->url + ")";
    }
    if (const auto* mention = std::get_if<Mention>(&element)) parts << "M(" + mention->text + ")";
    if (const auto* own = std::get_if<MentionToLoggedInUser>(&element)) {
      parts << "ME(" + own->text + ")";
    }
  }
  return parts.join(' ');
}

TEST(MentionsDetectorTest, SplitsTextIntoPlainTextMentionsAndLinks) {
  // The nick given here decides which mentions become ME. Letter case does not matter for the
  // match, yet the text keeps its spelling: "@LYNX hi" gives "ME(@LYNX) T( hi)".
  const MentionsDetector detector(QString("lynx"));
  const struct {
    const char* text;
    const char* elements;
  } cases[] = {
      {"hi @otter!", "T(hi ) M(@otter) T(!)"},
      {"mail@otter.nl", "T(mail) M(@otter.nl)"},
      {"@ otter", "T(@ otter)"},
      {"otter@", "T(otter@)"},
      {"@lynx@otter", "ME(@lynx) M(@otter)"},
      {"@LYNX hi", "ME(@LYNX) T( hi)"},
      {"@a_b-c.d9 x", "M(@a_b-c.d9) T( x)"},
      {"@lynx@ x", "ME(@lynx) T(@ x)"},
      {"@lynx@\nhi", "ME(@lynx) T(@\nhi)"},
      {"@lynx@\r\nhi", "ME(@lynx) T(@\r\nhi)"},
      {"@lynx@\rhi", "ME(@lynx) T(@\rhi)"},
      {"@", "T(@)"},
      {"", ""},
      {"see www.example.com now", "T(see ) U(www.example.com->https://www.example.com) T( now)"},
      {"hi @otter see example.org", "T(hi ) M(@otter) T( see ) U(example.org->http://example.org)"},
      {"@otter: example.org", "M(@otter) T(: ) U(example.org->http://example.org)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(describe(detector.detect(QString::fromUtf8(c.text))), c.elements);
  }
  // An absent text is accepted and gives no elements, like an empty one.
  EXPECT_TRUE(detector.detect(std::nullopt).isEmpty());
}

TEST(MentionsDetectorTest, WalksUserPerceivedCharacters) {
  const MentionsDetector detector;
  // A family emoji is one character of several code points and never a nick character.
  const QString family = QString::fromUtf8("\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D"
                                           "\xF0\x9F\x91\xA7");
  // The emoji ends the nick and goes whole into the next text element.
  EXPECT_EQ(describe(detector.detect("@otter" + family)), "M(@otter) T(" + family + ")");
  // "e" with a combining accent holds a nick character.
  const QString accented = QString::fromUtf8("e\xCC\x81");
  EXPECT_EQ(describe(detector.detect("@" + accented + "va")), "M(@" + accented + "va)");
  // With no nick character after the "@" there is no mention, and both parts stay in one text
  // element.
  EXPECT_EQ(describe(detector.detect("@" + family)), "T(@" + family + ")");
}

TEST(MentionsDetectorTest, MarksLinksByTheirPatternAndLeavesBrokenOnesPlain) {
  const struct {
    const char* text;
    const char* elements;
  } cases[] = {
      {"see (www.example.com)", "T(see () U(www.example.com->https://www.example.com) T())"},
      {"(https://a.org/x)", "T(() U(https://a.org/x->https://a.org/x) T())"},
      {"http:/example.com", "T(http:/example.com)"},
      {"https//example.com", "T(https//example.com)"},
      {"a..example.com", "T(a..example.com)"},
      {"https://a..b.com", "T(https://a..b.com)"},
      {"example.org", "U(example.org->http://example.org)"},
      {"http://x.org<b>", "U(http://x.org->http://x.org) T(<b>)"},
      {"version 1.2 ok", "T(version 1.2 ok)"},
      {"no links here", "T(no links here)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(describe(MentionsDetector::parseText(c.text)), c.elements);
  }
}

}  // namespace
