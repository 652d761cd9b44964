#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTextBlock>
#include <QTextDocument>

#include "common/widget/text/app_text_with_bold_spans.h"
#include "common/widget/text/app_text_with_link.h"
#include "common/widget/text/app_text_with_links.h"
#include "common/widget/text/text_size_box.h"
#include "testing/common/screen_fixture.h"

namespace {

struct Piece {
  QString text;
  QString href;  // empty: not a link
  int weight;
  bool operator==(const Piece&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Piece& p) {
  return os << "[" << p.text.toStdString() << "|" << p.href.toStdString() << "|" << p.weight << "]";
}

// What a reader sees: the text runs of the label, with their link and weight.
QList<Piece> piecesOf(const QLabel& label) {
  QTextDocument document;
  document.setHtml(label.text());
  QList<Piece> pieces;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      const QTextCharFormat format = fragment.charFormat();
      pieces.append({fragment.text(), format.isAnchor() ? format.anchorHref() : QString(),
                     format.fontWeight()});
    }
  }
  return pieces;
}

ThemedTextLabel::StyleOf plainStyle() {
  return [](const QWidget*) { return AppTextStyle{}; };
}

class MarkedTextWidgetsTest : public ::testing::Test {
 protected:
  void add(QWidget* w) {
    f.screen->layout()->addWidget(w);
    f.settle();
  }
  ScreenFixture f;
};

}  // namespace

TEST_F(MarkedTextWidgetsTest, OneLinkTakesTheFocusAwayBeforeItsCallback) {
  auto* field = new QLineEdit;
  add(field);
  bool focusedWhenTapped = true;
  int taps = 0;
  auto* text = new AppTextWithLink("Read the *terms* first.", plainStyle(), [&] {
    ++taps;
    focusedWhenTapped = field->hasFocus();
  });
  add(text);
  f.window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f.window));
  field->setFocus();
  ASSERT_TRUE(field->hasFocus());

  EXPECT_EQ(piecesOf(*text),
            (QList<Piece>{{"Read the ", "", 400}, {"terms", "0", 500}, {" first.", "", 400}}));
  emit text->linkActivated("0");
  EXPECT_EQ(taps, 1);
  EXPECT_FALSE(focusedWhenTapped);
}

TEST_F(MarkedTextWidgetsTest, TheSingleLinkIsGreedy) {
  auto* text = new AppTextWithLink("Accept *Terms* and *Privacy*.", plainStyle(), [] {});
  add(text);
  EXPECT_EQ(piecesOf(*text),
            (QList<Piece>{{"Accept ", "", 400}, {"Terms and Privacy", "0", 500}, {".", "", 400}}));
}

TEST_F(MarkedTextWidgetsTest, TwoMarkedPartsWithOneCallbackGiveOneLink) {
  int taps = 0;
  auto* text =
      new AppTextWithLinks("Accept *Terms* and *Privacy*.", plainStyle(), {[&taps] { ++taps; }});
  add(text);
  EXPECT_EQ(piecesOf(*text),
            (QList<Piece>{{"Accept ", "", 400}, {"Terms", "0", 500}, {" and Privacy.", "", 400}}));
  emit text->linkActivated("0");
  emit text->linkActivated("1");
  EXPECT_EQ(taps, 1);
}

TEST_F(MarkedTextWidgetsTest, EachLinkRunsItsOwnCallback) {
  QStringList tapped;
  auto* text = new AppTextWithLinks("*A* and *B*", plainStyle(),
                                    {[&] { tapped << "A"; }, [&] { tapped << "B"; }});
  add(text);
  emit text->linkActivated("1");
  emit text->linkActivated("0");
  EXPECT_EQ(tapped, (QStringList{"B", "A"}));
}

TEST_F(MarkedTextWidgetsTest, BoldSpansAndTheLinkColourFollowTheTheme) {
  auto* bold = new AppTextWithBoldSpans("Call *900 100 100* or *write*");
  add(bold);
  EXPECT_EQ(
      piecesOf(*bold),
      (QList<Piece>{
          {"Call ", "", 400}, {"900 100 100", "", 500}, {" or ", "", 400}, {"write", "", 500}}));

  auto* link = new AppTextWithLink("*x*", plainStyle(), [] {});
  add(link);
  EXPECT_TRUE(link->text().contains("#52d094"));
  f.window.setTheme(std::make_shared<AppThemeData>(appThemeDark()));
  EXPECT_TRUE(link->text().contains("#45af7d"));
}

TEST_F(MarkedTextWidgetsTest, TextsAreEscapedAndKeepTheirLineBreaks) {
  auto* text = new AppTextWithBoldSpans("a <b>\n*c*");
  add(text);
  const QString firstLine = QString("a <b>") + QChar(QChar::LineSeparator);
  EXPECT_EQ(piecesOf(*text), (QList<Piece>{{firstLine, "", 400}, {"c", "", 500}}));
}

TEST_F(MarkedTextWidgetsTest, TextSizeGapGrowsWithTheTextScale) {
  auto* gap = new TextSizeBox(10);
  add(gap);
  EXPECT_EQ(gap->sizeHint(), QSize(0, 10));
  f.window.setTextScaleFactor(1.5);
  EXPECT_EQ(gap->sizeHint(), QSize(0, 15));
}
