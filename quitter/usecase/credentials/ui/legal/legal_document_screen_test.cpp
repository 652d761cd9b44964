/*
 * Checks the legal pages from the parsing of links up to taps on real screens. The tests of
 * destinationOf() and linkSpans() call the static functions directly, while the others put widgets
 * into a ScreenFixture, let it settle and look labels up by object name. Pages opened by a tap are
 * recognised by the title in their bar, and browser launches by the calls a fake opener records.
 * The built-in texts are checked too, since a mistake in their tables would show only at run time.
 */
#include "quitter/usecase/credentials/ui/legal/legal_document_screen.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QRegularExpression>

#include "common/generated/app_localizations.h"
#include "common/navigation/app_navigator.h"
#include "common/widget/text/rich_text_label.h"
#include "platform/service_registry.h"
#include "quitter/usecase/credentials/ui/legal/accept_tos_widget.h"
#include "quitter/usecase/credentials/ui/legal/legal_document.h"
#include "quitter/usecase/credentials/ui/legal/legal_documents.h"
#include "testing/common/screen_fixture.h"
#include "testing/fake_url_opener.h"

namespace {

using Kind = LegalDocumentScreen::LinkDestination::Kind;

// Registers the fake opener before each test and clears the registry afterwards, so no test sees
// another's services. The fixture keeps its own pointer to the opener in order to read the
// recorded calls.
class LegalDocumentScreenTest : public ::testing::Test {
 protected:
  void SetUp() override { ServiceRegistry::instance().registerSingleton<UrlOpener>(opener); }
  void TearDown() override { ServiceRegistry::instance().reset(); }

  // Pushes `screen` over the fixture's page. The returned task is kept in `pushes`, a member, so
  // it outlives both this call and the ScreenFixture that is local to the test.
  void open(QWidget* screen, ScreenFixture& where) {
    pushes.push_back(AppNavigator(where.screen).push(screen));
    ScreenFixture::settle();
  }

  // Taps the link numbered `link` of the label, as a click on it would.
  static void tapLink(QLabel* label, int link) {
    emit label->linkActivated(QString::number(link));
    ScreenFixture::settle();
  }

  // A page without a title label gives an empty string, so the comparison fails in the test
  // instead of a null pointer being read.
  static QString titleOf(QWidget* page) {
    const auto* title = page->findChild<QLabel*>("app_bar_title_text");
    return title ? title->text() : QString();
  }

  std::shared_ptr<FakeUrlOpener> opener = std::make_shared<FakeUrlOpener>();
  std::vector<QCoro::Task<AppNavigator::MaybeResult>> pushes;
};

TEST_F(LegalDocumentScreenTest, LinksGoToTheAppsDocumentsTheBrowserOrNowhere) {
  const QString host = "docs.example";
  struct Case {
    QString target;
    Kind kind;
    QString document;
  };
  // The host is compared whole and without regard to case: "DOCS.example" matches, while
  // "docs.example.elsewhere.example" is another site and goes to the browser. On the right host an
  // unknown path such as "/contact" also goes to the browser. Plain http is ignored even on the
  // documents' own host, as are other schemes, a target without a scheme, an empty host and a host
  // with a space in it.
  const Case cases[] = {
      {"https://docs.example/eula", Kind::document, "eula"},
      {"https://docs.example/privacypolicy/", Kind::document, "privacypolicy"},
      {"https://DOCS.example/eula", Kind::document, "eula"},
      {"https://docs.example/contact", Kind::browser, {}},
      {"https://docs.example/", Kind::browser, {}},
      {"https://elsewhere.example/eula", Kind::browser, {}},
      {"https://docs.example.elsewhere.example/eula", Kind::browser, {}},
      {"http://docs.example/eula", Kind::ignored, {}},
      {"http://elsewhere.example/", Kind::ignored, {}},
      {"javascript:alert(1)", Kind::ignored, {}},
      {"file:///etc/passwd", Kind::ignored, {}},
      {"eula", Kind::ignored, {}},
      {"https://", Kind::ignored, {}},
      {"https://exa mple.org/x", Kind::ignored, {}},
      {"", Kind::ignored, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target.toStdString());
    const auto destination = LegalDocumentScreen::destinationOf(c.target, host);
    EXPECT_EQ(destination.kind, c.kind);
    EXPECT_EQ(destination.document, c.document);
    // The address is compared for browser links only; a document link is identified by its path,
    // checked above.
    if (c.kind == Kind::browser) {
      EXPECT_EQ(destination.url, QUrl(c.target));
    }
  }
}

TEST_F(LegalDocumentScreenTest, TappedLinksOpenTheTermsInTheAppAndOtherPagesInTheBrowser) {
  const QString host = LegalDocuments::host();
  ScreenFixture fixture;
  open(new LegalDocumentScreen({
           {LegalBlockType::title, "Rules", std::nullopt, 0},
           {LegalBlockType::paragraph, QString("See [the terms](https://%1/eula), [a page]"
                                               "(https://elsewhere.example/a) and [old](http://%1/x).")
                                           .arg(host),
            std::nullopt, 0},
       }),
       fixture);
  QWidget* rules = fixture.topPage();
  auto* text = rules->findChild<QLabel*>("legal_text");
  ASSERT_TRUE(text);

  // Links are numbered from 0 in text order: the terms are 0, the other site's page is 1 and the
  // http address is 2. The two that must leave this page on top are tapped first, because link 0
  // covers it with a new page.
  tapLink(text, 2);
  EXPECT_TRUE(opener->calls.isEmpty());
  EXPECT_EQ(fixture.topPage(), rules);

  tapLink(text, 1);
  ASSERT_EQ(opener->calls.size(), 1);
  EXPECT_EQ(opener->calls[0].url, QUrl("https://elsewhere.example/a"));
  EXPECT_EQ(opener->calls[0].mode, LaunchMode::externalApplication);
  EXPECT_EQ(fixture.topPage(), rules);

  tapLink(text, 0);
  ASSERT_NE(fixture.topPage(), rules);
  EXPECT_EQ(titleOf(fixture.topPage()), LegalDocuments::termsOfService().first().text);
  // Still the one call from link 1, so the terms opened without the browser.
  EXPECT_EQ(opener->calls.size(), 1);
}

TEST_F(LegalDocumentScreenTest, TheTitleBlockTitlesThePageAndTheCloseButtonPopsIt) {
  ScreenFixture fixture;
  open(new LegalDocumentScreen({{LegalBlockType::title, "Rules", std::nullopt, 0},
                                {LegalBlockType::heading, "First", std::nullopt, 0},
                                {LegalBlockType::paragraph, "Be kind.", std::nullopt, 0}}),
       fixture);
  QWidget* page = fixture.topPage();
  EXPECT_EQ(titleOf(page), "Rules");
  // The title block is in the app bar only.
  for (const QLabel* label : page->findChild<QWidget*>("legal_document")->findChildren<QLabel*>()) {
    EXPECT_NE(label->text(), "Rules");
  }
  // The heading must still be there, which shows that only the title block was taken out of the
  // list.
  ASSERT_TRUE(page->findChild<QLabel*>("legal_heading"));
  EXPECT_EQ(page->findChild<QLabel*>("legal_heading")->text(), "First");

  fixture.click(page->findChild<QWidget*>("legal_document_close"));
  EXPECT_EQ(fixture.topPage(), fixture.screen);
}

// Link numbers are also indexes into `targets`: "too" has number 2 and its target is targets[2],
// "y". Targets are passed on unchecked, since judging them is left to destinationOf(). Brackets
// and parentheses with a space between them are no link and stay in the plain text.
TEST_F(LegalDocumentScreenTest, LinkedTextShowsLabelsAsLinksAndTheRestAsItIs) {
  QStringList targets;
  const auto spans = LegalDocument::linkSpans(
      "Read [the terms](https://a.example/eula) and [this](x) [too](y). A [bracket] (alone).",
      targets);
  using Span = MarkedText::Span;
  using K = MarkedText::Kind;
  const QList<Span> expected = {
      {K::plain, "Read "},  {K::link, "the terms", 0}, {K::plain, " and "}, {K::link, "this", 1},
      {K::plain, " "},      {K::link, "too", 2},       {K::plain, ". A [bracket] (alone)."},
  };
  EXPECT_EQ(spans, expected);
  EXPECT_EQ(targets, QStringList({"https://a.example/eula", "x", "y"}));
}

// Each level adds 16 from the edge where reading starts: 0, 16 and 32 for levels 0, 1 and 2.
// Arabic runs the same check from the right.
TEST_F(LegalDocumentScreenTest, ListItemsAreIndentedByLevelFromTheStartSide) {
  for (const char* language : {"en", "ar"}) {
    SCOPED_TRACE(language);
    ScreenFixture fixture(language);
    auto* document = new LegalDocument({{LegalBlockType::listItem, "top", "1.", 0},
                                        {LegalBlockType::listItem, "inner", "a.", 1},
                                        {LegalBlockType::listItem, "deepest", "i.", 2}});
    fixture.screen->layout()->addWidget(document);
    ScreenFixture::settle();
    const auto markers = document->findChildren<QLabel*>("legal_list_marker");
    ASSERT_EQ(markers.size(), 3);
    // The distance of each marker from the start edge.
    auto fromStart = [&](const QLabel* marker) {
      const int left = marker->geometry().left();
      // QRect::right() is left + width - 1, hence the extra 1. In a document 400 wide, a marker 24
      // wide at left 376 has its right at 399, and 400 - 399 - 1 gives 0.
      const int right = document->width() - marker->geometry().right() - 1;
      return QString(language) == "ar" ? right : left;
    };
    EXPECT_EQ(markers[0]->text(), "1.");
    EXPECT_EQ(fromStart(markers[0]), 0);
    EXPECT_EQ(fromStart(markers[1]), 16);
    EXPECT_EQ(fromStart(markers[2]), 32);
    EXPECT_GE(markers[0]->width(), 24);
  }
}

TEST_F(LegalDocumentScreenTest, TheBuiltInDocumentsBeginWithTheirTitleAndLinkOnlyToHttps) {
  const QString host = LegalDocuments::host();
  for (const QString& path : {QString("eula"), QString("privacypolicy")}) {
    SCOPED_TRACE(path.toStdString());
    const auto blocks = LegalDocuments::byPath(path);
    ASSERT_TRUE(blocks);
    ASSERT_FALSE(blocks->isEmpty());
    EXPECT_EQ(blocks->first().type, LegalBlockType::title);
    for (const LegalBlock& block : *blocks) {
      // Holds in both directions: a list item needs a marker, and a block of another type must not
      // have one.
      EXPECT_EQ(block.type == LegalBlockType::listItem, block.marker.has_value()) << block.text.toStdString();
      EXPECT_FALSE(block.text.contains("@host@"));
      QStringList targets;
      LegalDocument::linkSpans(block.text, targets);
      for (const QString& target : targets) {
        // An ignored target would be a link that does nothing when tapped, so each one must lead
        // to a document or the browser.
        EXPECT_NE(LegalDocumentScreen::destinationOf(target, host).kind, Kind::ignored)
            << target.toStdString();
      }
    }
  }
  EXPECT_FALSE(LegalDocuments::byPath("contact"));
}

TEST_F(LegalDocumentScreenTest, TheAcceptanceLinesLinksOpenTheTermsAndThePrivacyPolicy) {
  const std::pair<int, QString> links[] = {
      {0, LegalDocuments::termsOfService().first().text},
      {1, LegalDocuments::privacyPolicy().first().text},
  };
  // Each link gets a new ScreenFixture, so the page on top can only come from this round's tap.
  // The opener is shared by both rounds and must stay without calls throughout.
  for (const auto& [link, title] : links) {
    SCOPED_TRACE(link);
    ScreenFixture fixture;
    auto* line = new AcceptTosWidget(AcceptTosWidgetFor::createUser);
    fixture.screen->layout()->addWidget(line);
    ScreenFixture::settle();
    const auto spans = line->spans();
    EXPECT_EQ(std::count_if(spans.begin(), spans.end(),
                            [](const MarkedText::Span& s) { return s.kind == MarkedText::Kind::link; }),
              2);
    tapLink(line, link);
    ASSERT_NE(fixture.topPage(), fixture.screen);
    EXPECT_EQ(titleOf(fixture.topPage()), title);
    EXPECT_TRUE(opener->calls.isEmpty());
  }
}

}  // namespace
