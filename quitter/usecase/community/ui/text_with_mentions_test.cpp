#include "quitter/usecase/community/ui/text_with_mentions.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextDocument>
#include <QTest>

#include "quitter/usecase/community/api/mentions_detector.h"
#include "quitter/usecase/community/ui/chat_emoji_pictures.h"

namespace {

// What a reader sees of the written document, and the link targets in it.
struct Rendered {
  QString text;
  QStringList anchors;
};

Rendered render(const QString& text, std::optional<QString> ownNick = std::nullopt) {
  QTextDocument document;
  TextWithMentions::write(document, MentionsDetector(ownNick).detect(text), Qt::black, Qt::red,
                          Qt::blue);
  Rendered rendered{document.toPlainText(), {}};
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat format = it.fragment().charFormat();
      if (format.isAnchor()) rendered.anchors << format.anchorHref();
    }
  }
  return rendered;
}

TEST(TextWithMentions, TagsShowAsWrittenAndOnlyTheAddressIsALink) {
  const Rendered rendered = render("<b>hi</b> www.example.com");
  EXPECT_EQ(rendered.text, "<b>hi</b> www.example.com");
  EXPECT_EQ(rendered.anchors.size(), 1);
}

TEST(TextWithMentions, NothingAMemberWroteBecomesALinkTarget) {
  const QString text =
      R"raw(@moss "><a href="javascript:alert(1)">x</a> https://example.com/a?b=<c>)raw";
  const Rendered rendered = render(text);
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

TEST(TextWithMentions, ColourEmojiAreOneDrawnObjectPerGrapheme) {
  const struct {
    const char* text;
    bool emoji;
  } cases[] = {{"\xF0\x9F\x98\x80", true},
               {"\xE2\x9D\xA4\xEF\xB8\x8F", true},  // a heart asked for in colour
               {"\xE2\x9D\xA4", false},                // the same heart as text
               {"\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7", true},
               {"1\xEF\xB8\x8F\xE2\x83\xA3", true},
               {"\xC2\xA9", false},
               {"a", false}};
  for (const auto& each : cases) {
    EXPECT_EQ(ChatEmojiPictures::isEmoji(QString::fromUtf8(each.text)), each.emoji) << each.text;
  }
  const QString family =
      QString::fromUtf8("\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7");
  const QString grins = QString::fromUtf8("\xF0\x9F\x98\x80").repeated(600);
  const Rendered rendered = render("a " + grins + family + " b");
  EXPECT_EQ(rendered.text, "a " + QString(601, QChar::ObjectReplacementCharacter) + " b");
}

TEST(TextWithMentions, ALongTextIsLaidOutOnceWhenWritten) {
  QTextDocument document;
  document.setTextWidth(300);
  QSignalSpy layouts(document.documentLayout(), &QAbstractTextDocumentLayout::update);
  const QString pieces = QString::fromUtf8("@moss \xF0\x9F\x98\x80 ").repeated(300);
  TextWithMentions::write(document, MentionsDetector(std::nullopt).detect(pieces), Qt::black,
                          Qt::red, Qt::blue);
  EXPECT_LT(layouts.size(), 10) << "not one layout per piece";
}

TEST(TextWithMentions, ATapOnAMentionNamesItAndATapOnPlainTextNothing) {
  TextWithMentions text(MentionsDetector(std::nullopt).detect("@moss hi there, @lime"));
  text.resize(600, 60);
  text.show();
  QSignalSpy mentions(&text, &TextWithMentions::mentionTapped);
  const int line = text.heightForWidth(600) / 2;
  QTest::mouseClick(&text, Qt::LeftButton, {}, QPoint(text.fontMetrics().horizontalAdvance("@moss hi "), line));
  QTest::mouseClick(&text, Qt::LeftButton, {}, QPoint(text.sizeHint().width() - 4, line));
  QTest::mouseClick(&text, Qt::LeftButton, {}, QPoint(4, line));
  ASSERT_EQ(mentions.size(), 2);
  EXPECT_EQ(mentions.at(0).at(0).toString(), "lime");
  EXPECT_EQ(mentions.at(1).at(0).toString(), "moss");
}

}  // namespace
