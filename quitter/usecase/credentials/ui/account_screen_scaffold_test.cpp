#include "quitter/usecase/credentials/ui/account_screen_scaffold.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "common/navigation/app_navigator.h"
#include "testing/common/screen_fixture.h"

namespace {

// Where `part` lies in the fixture's window.
QRect placedInWindow(const ScreenFixture& where, const QWidget* part) {
  return {part->mapTo(&where.window, QPoint(0, 0)), part->size()};
}

TEST(AccountScreenScaffoldTest, AColumnTallerThanTheWindowScrollsToItsLastPart) {
  for (const bool withBottomPart : {false, true}) {
    SCOPED_TRACE(withBottomPart ? "with a bottom part" : "alone");
    ScreenFixture where("en", false, QSize(390, 480));
    auto* bottom = new QLabel("bottom");
    bottom->setObjectName("scaffold_bottom");
    auto* scaffold =
        new AccountScreenScaffold({.title = "Title", .bottom = withBottomPart ? bottom : nullptr});
    if (!withBottomPart) delete bottom;
    // Wrapped text is only as tall as the width it gets: the column must ask for that height.
    auto* text = new QLabel(QString("a long wrapped line ").repeated(120));
    text->setWordWrap(true);
    scaffold->column()->addWidget(text);
    auto* last = new QLabel("last");
    last->setObjectName("scaffold_last");
    scaffold->column()->addWidget(last);
    QCoro::Task<AppNavigator::MaybeResult> pushing = AppNavigator(where.screen).push(scaffold);
    ScreenFixture::settle();

    auto* scroll = where.find<QScrollArea>("account_screen_scroll");
    ASSERT_TRUE(scroll);
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    ScreenFixture::settle();
    const QRect viewport = placedInWindow(where, scroll->viewport());
    EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);
    // Whole, not squeezed into the window.
    EXPECT_GE(text->height(), text->heightForWidth(text->width()));
    EXPECT_TRUE(viewport.contains(placedInWindow(where, last)));
    if (withBottomPart) {
      const QRect placed = placedInWindow(where, where.find("scaffold_bottom"));
      EXPECT_TRUE(where.window.rect().contains(placed));
      EXPECT_GE(placed.top(), viewport.bottom());
    }
    AppNavigator(scaffold).pop(std::nullopt);
    ScreenFixture::settle();
  }
}

TEST(AccountScreenScaffoldTest, InAWideWindowTheColumnKeepsTheContentWidthInTheMiddle) {
  ScreenFixture where("en", false, QSize(1400, 800));
  auto* scaffold = new AccountScreenScaffold({.title = "Title"});
  auto* part = new QWidget;
  part->setObjectName("scaffold_part");
  part->setMinimumHeight(20);
  scaffold->column()->addWidget(part);
  QCoro::Task<AppNavigator::MaybeResult> pushing = AppNavigator(where.screen).push(scaffold);
  ScreenFixture::settle();

  const QRect placed = placedInWindow(where, part);
  // The app's content width less the padding of 16 at each side.
  EXPECT_EQ(placed.width(), 800 - 2 * 16);
  EXPECT_NEAR(placed.center().x(), where.window.rect().center().x(), 1);
  AppNavigator(scaffold).pop(std::nullopt);
  ScreenFixture::settle();
}

}  // namespace
