#include "quitter/usecase/community/ui/text_with_mentions.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTextBlock>
#include <QTextDocument>

#include "quitter/usecase/community/api/mentions_detector.h"

namespace {

// What a reader sees of the markup, and the link targets in it.
struct Rendered {
  QString text;
  QStringList anchors;
};

Rendered render(const QString& html) {
  QTextDocument document;
  document.setHtml(html);
  Rendered rendered{document.toPlainText(), {}};
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat format = it.fragment().charFormat();
      if (format.isAnchor()) rendered.anchors << format.anchorHref();
    }
  }
  return rendered;
}

QString markupOf(const QString& text, std::optional<QString> ownNick = std::nullopt) {
  return TextWithMentions::markup(MentionsDetector(ownNick).detect(text), Qt::black, Qt::red,
                                  Qt::blue);
}

TEST(TextWithMentions, TagsShowAsWrittenAndOnlyTheAddressIsALink) {
  const Rendered rendered = render(markupOf("<b>hi</b> www.example.com"));
  EXPECT_EQ(rendered.text, "<b>hi</b> www.example.com");
  EXPECT_EQ(rendered.anchors.size(), 1);
}

TEST(TextWithMentions, NothingAMemberWroteBecomesALinkTarget) {
  const QString text =
      R"raw(@moss "><a href="javascript:alert(1)">x</a> https://example.com/a?b=<c>)raw";
  const Rendered rendered = render(markupOf(text));
  EXPECT_EQ(rendered.text, text);
  // Each link is the index of its element.
  for (const QString& anchor : rendered.anchors) {
    bool isIndex = false;
    anchor.toInt(&isIndex);
    EXPECT_TRUE(isIndex) << anchor.toStdString();
  }
}

TEST(TextWithMentions, OnlyHttpAddressesAreOpened) {
  EXPECT_EQ(TextWithMentions::linkTarget({"www.example.com", "https://www.example.com"}),
            "https://www.example.com");
  EXPECT_EQ(TextWithMentions::linkTarget({"x", "http://example.com/a b"}), "");
  EXPECT_EQ(TextWithMentions::linkTarget({"x", "javascript:alert(1)"}), "");
  EXPECT_EQ(TextWithMentions::linkTarget({"x", "file:///etc/passwd"}), "");
}

TEST(TextWithMentions, ATappedMentionNamesTheNickWithoutItsAt) {
  TextWithMentions label(MentionsDetector(QString("sam")).detect("hi @Moss and @sam"));
  QSignalSpy tapped(&label, &TextWithMentions::mentionTapped);
  emit label.linkActivated("1");
  emit label.linkActivated("3");
  emit label.linkActivated("<script>");
  ASSERT_EQ(tapped.size(), 2);
  EXPECT_EQ(tapped.at(0).at(0).toString(), "Moss");
  EXPECT_EQ(tapped.at(1).at(0).toString(), "sam");
}

}  // namespace
