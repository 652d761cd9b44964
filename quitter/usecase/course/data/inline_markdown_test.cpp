#include "quitter/usecase/course/data/inline_markdown.h"

#include <gtest/gtest.h>

namespace {

using Style = InlineSpan::Style;

}  // namespace

TEST(InlineMarkdownTest, SplitsTextIntoEmphasisSpans) {
  struct Case {
    const char* text;
    QList<InlineSpan> spans;
  };
  const QList<Case> cases{
      {"No markers at all", {{"No markers at all", Style::plain}}},
      {"**Bold** plain words *italic*",
       {{"Bold", Style::bold}, {" plain words ", Style::plain}, {"italic", Style::italic}}},
      {"Use `code` and ~~old~~ words",
       {{"Use ", Style::plain}, {"code", Style::code}, {" and ", Style::plain},
        {"old", Style::strikethrough}, {" words", Style::plain}}},
      // The bold match starts first; the italic one inside it overlaps and is dropped.
      {"**a *b* c** d", {{"a *b* c", Style::bold}, {" d", Style::plain}}},
      // The code match overlaps the accepted bold match: its markers stay as typed.
      {"**x `y** z`", {{"x `y", Style::bold}, {" z`", Style::plain}}},
      // A lone marker matches nothing and is shown.
      {"5 * 3 = 15", {{"5 * 3 = 15", Style::plain}}},
      {"~single~ tilde", {{"~single~ tilde", Style::plain}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(parseInlineMarkdown(c.text), c.spans) << c.text;
  }
}

TEST(InlineMarkdownTest, HtmlEscapesTheTextAndDropsMarkers) {
  const QString html = inlineMarkdownHtml("<b>not bold</b> **bold**", false, Qt::gray);
  EXPECT_TRUE(html.startsWith("&lt;b&gt;not bold&lt;/b&gt; ")) << html.toStdString();
  EXPECT_TRUE(html.contains(">bold</span>")) << html.toStdString();
  EXPECT_FALSE(html.contains("**"));
  EXPECT_EQ(inlineMarkdownPlainText("**Why** *quit*? 5 * 3"), "Why quit? 5 * 3");
}
