#include "common/widget/marked_text.h"

#include <gtest/gtest.h>

namespace {

using Kind = MarkedText::Kind;
using Spans = QList<MarkedText::Span>;

MarkedText::Span plainPart(const QString& text) { return {Kind::plain, text}; }
MarkedText::Span linkPart(const QString& text, int number) { return {Kind::link, text, number}; }
MarkedText::Span boldPart(const QString& text) { return {Kind::bold, text}; }

std::string describe(const Spans& spans) {
  std::string out;
  for (const auto& span : spans) {
    out += (span.kind == Kind::plain ? "plain" : span.kind == Kind::link ? "link" : "bold");
    if (span.kind == Kind::link) out += std::to_string(span.link);
    out += "[" + span.text.toStdString() + "] ";
  }
  return out;
}

struct MarkedTextCase {
  const char* text;
  Spans expected;
};

}  // namespace

TEST(MarkedTextSingleLink, CutsTheTextAroundTheGreedyMatch) {
  const MarkedTextCase cases[] = {
      {"I accept the *Terms of Service*.",
       {plainPart("I accept the "), linkPart("Terms of Service", 0), plainPart(".")}},
      // Greedy: two marked parts become one link over the words between them.
      {"Accept *Terms* and *Privacy*!",
       {plainPart("Accept "), linkPart("Terms and Privacy", 0), plainPart("!")}},
      {"*Everything*", {plainPart(""), linkPart("Everything", 0), plainPart("")}},
      {"No marked part", {plainPart("No marked part")}},
      {"A lone * stays", {plainPart("A lone * stays")}},
      {"Empty ** link", {plainPart("Empty "), linkPart("", 0), plainPart(" link")}},
      // The match stays on one line: the asterisk pair is on the second line.
      {"first * line\nsecond *x* line",
       {plainPart("first  line\nsecond "), linkPart("x", 0), plainPart(" line")}},
  };
  for (const MarkedTextCase& c : cases) {
    const Spans spans = MarkedText::singleLink(c.text);
    EXPECT_EQ(spans, c.expected) << c.text << " -> " << describe(spans);
  }
}

TEST(MarkedTextLinks, NumbersMarkedPartsWhileThereAreCallbacks) {
  struct LinksCase {
    const char* text;
    int callbacks;
    Spans expected;
  };
  const LinksCase cases[] = {
      {"Accept *Terms* and *Privacy*.",
       2,
       {plainPart("Accept "), linkPart("Terms", 0), plainPart(" and "), linkPart("Privacy", 1),
        plainPart(".")}},
      // Two marked parts, one callback: the second part is plain text.
      {"Accept *Terms* and *Privacy*.",
       1,
       {plainPart("Accept "), linkPart("Terms", 0), plainPart(" and "), plainPart("Privacy"),
        plainPart(".")}},
      {"*Start* here", 1, {plainPart(""), linkPart("Start", 0), plainPart(" here")}},
      {"no marks", 3, {plainPart("no marks")}},
      {"*a*", 0, {plainPart(""), plainPart("a"), plainPart("")}},
  };
  for (const LinksCase& c : cases) {
    const Spans spans = MarkedText::links(c.text, c.callbacks);
    EXPECT_EQ(spans, c.expected) << c.text << " -> " << describe(spans);
  }
}

TEST(MarkedTextBoldSpans, MarksEachPairAndDropsEmptyPlainSpans) {
  const MarkedTextCase cases[] = {
      {"Call *900 123 123* or write to *help*",
       {plainPart("Call "), boldPart("900 123 123"), plainPart(" or write to "), boldPart("help")}},
      {"*Bold* start", {boldPart("Bold"), plainPart(" start")}},
      {"plain only", {plainPart("plain only")}},
      {"odd * asterisk", {plainPart("odd * asterisk")}},
      {"a *b* c * d", {plainPart("a "), boldPart("b"), plainPart(" c * d")}},
      {"empty ** span", {plainPart("empty "), boldPart(""), plainPart(" span")}},
      {"", {}},
  };
  for (const MarkedTextCase& c : cases) {
    const Spans spans = MarkedText::boldSpans(c.text);
    EXPECT_EQ(spans, c.expected) << c.text << " -> " << describe(spans);
  }
}
