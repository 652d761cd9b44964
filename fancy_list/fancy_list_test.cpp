/*
 * Drives a real FancyList widget, 300 by 400 pixels, through a ChatController and checks which
 * rows it shows, where they sit and how it scrolls. Labels made by `row` have a fixed height, so
 * expected positions are plain sums of 50 for a row and 30 for the loading row. Layout needs the
 * event loop to turn (`settle`) and animation needs the virtual clock to move (`pass`), so tests
 * wait with one of them before reading geometry.
 */
#include "fancy_list/fancy_list.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QTest>
#include <QWheelEvent>
#include <map>

#include "fancy_list/chat_controller.h"
#include "testing/virtual_clock.h"

namespace {

using namespace std::chrono_literals;

constexpr int kRowHeight = 50;

// The object name carries the id, so a test can tell rows apart whatever their text. `build`
// captures both values by copy because the list calls it later, when these parameters are gone.
FancyListItem row(const QVariant& id, const QString& text = {},
                  std::optional<QString> group = std::nullopt) {
  return {id, group, [id, text] {
            auto* label = new QLabel(text.isEmpty() ? id.toString() : text);
            label->setObjectName(id.toString());
            label->setFixedHeight(kRowHeight);
            return label;
          }};
}

QList<FancyListItem> rows(int from, int to) {
  QList<FancyListItem> items;
  for (int id = from; id <= to; ++id) items << row(id);
  return items;
}

class FancyListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    list.resize(300, 400);
    list.show();
    settle();
  }
  void settle() {
    // Handling one event can post another, so a single round might leave work behind.
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }
  // The animation's steps run as the virtual time passes.
  void pass(std::chrono::milliseconds time) {
    // Whole steps of 16 ms round the time up: 300 ms takes 19 steps and ends at 304.
    for (auto passed = 0ms; passed < time; passed += 16ms) {
      clock->advance(16ms);
      settle();
    }
  }
  // The texts of the rows that have widgets at this moment, top to bottom; in a long list that is
  // just the part near the view. Each row must be a QLabel.
  QStringList shown() const {
    QStringList texts;
    for (QWidget* widget : list.rowWidgets()) texts << qobject_cast<QLabel*>(widget)->text();
    return texts;
  }
  // Relative to the view, so 0 is its top edge and 350 the place of a row resting on the bottom.
  // The row must have a widget when this is called.
  int yOf(const QVariant& id) const { return list.widgetOf(id)->geometry().y(); }

  // The list uses the clock, the controller and `reports`, so they are declared before it: members
  // die in reverse order, and the list goes first.
  std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
  ChatController controller;
  QList<ScrollInfo> reports;
  FancyList list{{.controller = &controller,
                  .onScrollInfo = [this](const ScrollInfo& info) { reports << info; },
                  .loadingWidget = [] {
                    auto* loading = new QLabel("loading");
                    loading->setFixedHeight(30);
                    return loading;
                  },
                  .scheduler = clock,
                  .clock = clock}};
};

// The new text takes the old row's position whichever end it was added to: 3 is added as an old
// message and still stays last.
TEST_F(FancyListTest, AnItemWhoseIdIsInTheListReplacesItInPlace) {
  controller.addNewMessages(rows(1, 3));
  controller.addNewMessage(row(2, "two again"));
  controller.addOldMessage(row(3, "three again"));
  EXPECT_EQ(controller.itemCount(), 3);
  EXPECT_EQ(shown(), (QStringList{"1", "two again", "three again"}));
}

// QVariant compares numbers by value across int, qint64 and double, and row identity rests on that
// comparison.
TEST_F(FancyListTest, IdsOfDifferentNumberTypesButEqualValueAreTheSameRow) {
  controller.addNewMessages(rows(1, 2));
  controller.addNewMessage(row(qint64(2), "two as a long"));
  controller.addOldMessage(row(1.0, "one as a double"));
  EXPECT_EQ(shown(), (QStringList{"one as a double", "two as a long"}));
}

// Two rows fill 100 of 400 pixels, so the free space lies above them: row 2 starts at 350 and row
// 1 at 300.
TEST_F(FancyListTest, ShortContentStaysPackedAtTheBottom) {
  controller.addNewMessage(row(1));
  controller.addNewMessage(row(2));
  settle();
  EXPECT_EQ(yOf(2), 400 - kRowHeight);
  EXPECT_EQ(yOf(1), 400 - 2 * kRowHeight);
  EXPECT_FALSE(list.isLoadingWidgetVisible()) << "nothing to scroll: no loading row";
  EXPECT_EQ(list.scrollInfo().position, FancyListScrollPosition::bottom);
}

// Twelve rows need 600 pixels and the view has 400, so there is something to scroll. The first
// half checks that a view at the bottom follows, the second that one moved away holds still.
TEST_F(FancyListTest, OverflowingContentFollowsNewRowsOnlyFromTheBottom) {
  controller.addNewMessages(rows(1, 12));
  pass(300ms);
  EXPECT_EQ(list.scrollValue(), controller.getTopOffset());
  EXPECT_EQ(controller.getBottomOffset(), 0) << "at the bottom, the view followed";
  EXPECT_TRUE(list.isLoadingWidgetVisible());
  EXPECT_EQ(yOf(12), 400 - kRowHeight);

  list.setScrollValue(100);
  settle();
  ASSERT_EQ(list.scrollInfo().position, FancyListScrollPosition::inBetween);
  const int y5 = yOf(5);
  controller.addNewMessage(row(13));
  pass(300ms);
  EXPECT_EQ(yOf(5), y5) << "away from the bottom the view stays";
  EXPECT_EQ(shown().last(), "13");
}

// The clock does not advance here, so an animated scroll could not have reached the bottom; the
// list must have jumped.
TEST_F(FancyListTest, APageArrivingInAShortListShowsItsNewestRowsAtOnce) {
  controller.addNewMessage(row(1));
  settle();
  controller.addNewMessages(rows(2, 30));
  settle();
  ASSERT_EQ(controller.getBottomOffset(), 0) << "no trip through the whole page";
  EXPECT_EQ(yOf(30), 400 - kRowHeight);
}

TEST_F(FancyListTest, OlderRowsAddedOnTopNeverMoveTheRowsInView) {
  controller.addNewMessages(rows(10, 20));
  pass(300ms);
  // Away from the bottom, so that following the newest row cannot hide a shift. Row 15 goes from y
  // 100 to 220, and row 20 from 350 to 470, just below the view but near enough to keep its
  // widget.
  list.setScrollValue(list.scrollValue() - 120);
  settle();
  const int y15 = yOf(15);
  const int y20 = yOf(20);
  QList<FancyListItem> olderPage;  // newest first, as a page arrives
  for (int id = 9; id >= 1; --id) olderPage << row(id);
  controller.addOldMessages(olderPage);
  settle();
  EXPECT_EQ(yOf(15), y15);
  EXPECT_EQ(yOf(20), y20);
  // Only rows near the view have widgets: up to the top to see them.
  list.setScrollValue(0);
  settle();
  EXPECT_EQ(shown().mid(0, 3), (QStringList{"1", "2", "3"})) << "the oldest at the top";
  // Indexes 8 and 9 are the seam between the older page and the rows that were there before.
  EXPECT_EQ(shown().mid(8, 2), (QStringList{"9", "10"}));
}

TEST_F(FancyListTest, OnlyRowsNearTheViewHaveWidgetsHoweverLongTheList) {
  int built = 0;
  QList<FancyListItem> thousand;
  for (int id = 1; id <= 1000; ++id) {
    FancyListItem item = row(id);
    // The init capture copies the original `build` before the assignment replaces it, so the
    // wrapper calls the old function and not itself.
    item.build = [build = item.build, &built] {
      ++built;
      return build();
    };
    thousand << item;
  }
  controller.addNewMessages(thousand);
  pass(300ms);
  ASSERT_EQ(controller.getBottomOffset(), 0);
  EXPECT_TRUE(list.widgetOf(1000));
  EXPECT_FALSE(list.widgetOf(1)) << "far above the view";
  // Eight rows fill the view; the bound of 20 leaves room for some spare ones around it.
  EXPECT_LE(built, 20);
  // Equal counts mean that no widget was built and then thrown away on the way to the bottom.
  EXPECT_EQ(list.rowWidgets().size(), built);

  list.setScrollValue(0);
  settle();
  EXPECT_EQ(yOf(1), 30) << "below the loading row";
  EXPECT_FALSE(list.widgetOf(1000)) << "gone with the view";
  EXPECT_LE(list.rowWidgets().size(), 20);
  // The jump to the other end may build a second set of at most 20, but not the rows passed over.
  EXPECT_LE(built, 40);
}

// A label as tall as its wrapped text, counting how often it is asked for its height.
class CountingLabel : public QLabel {
 public:
  // Word wrap makes the height depend on the width, so a layout has to ask for it.
  CountingLabel(const QString& text, int& asked) : QLabel(text), m_asked(asked) {
    setWordWrap(true);
  }
  int heightForWidth(int width) const override {
    ++m_asked;
    return QLabel::heightForWidth(width);
  }

 private:
  int& m_asked;
};

// Counts the height queries for each row, first while the width stays the same and then after it
// changes.
TEST_F(FancyListTest, RowHeightsAreMeasuredOncePerWidth) {
  std::map<int, int> asked;
  const auto wrapped = [&asked](int id) {
    return FancyListItem{id, std::nullopt, [id, &asked] {
                           // `asked[id]` is handed over as a reference; elements of a std::map
                           // stay where they are when others are added.
                           return new CountingLabel(QString("row %1 ").arg(id).repeated(12), asked[id]);
                         }};
  };
  for (int id = 1; id <= 5; ++id) controller.addNewMessage(wrapped(id));
  settle();
  const int wideHeight = list.widgetOf(3)->height();
  // The first measurement is expected, so counting starts again from zero after it.
  for (auto& [id, count] : asked) count = 0;
  // Adding and removing a sixth row changes the list around the five, which must not make it
  // measure them again.
  controller.addNewMessage(wrapped(6));
  controller.removeMessageWithId(6);
  for (int id = 1; id <= 5; ++id) EXPECT_EQ(asked[id], 0) << "row " << id << " asked again";

  list.resize(150, 400);
  settle();
  EXPECT_GT(asked[3], 0) << "a new width, a new height";
  EXPECT_GT(list.widgetOf(3)->height(), wideHeight) << "narrower, taller";
}

// The older rows are 150 pixels high among rows of 50, so their true heights come to light while
// scrolling up. Each step checks that this correction does not show as a jump in the view.
TEST_F(FancyListTest, RowsTallerThanAssumedMoveWhatIsAboveTheViewNotTheRowsInView) {
  controller.addNewMessages(rows(20, 40));
  pass(300ms);
  QList<FancyListItem> tallOlderPage;
  for (int id = 19; id >= 1; --id) {
    tallOlderPage << FancyListItem{id, std::nullopt, [id] {
                                     auto* label = new QLabel(QString::number(id));
                                     label->setObjectName(QString::number(id));
                                     label->setFixedHeight(3 * kRowHeight);
                                     return label;
                                   }};
  }
  controller.addOldMessages(tallOlderPage);
  settle();
  // Up by 100 at a time: whatever is in view moves down by exactly 100.
  while (list.scrollValue() >= 100) {
    const QWidget* inView = nullptr;
    for (QWidget* widget : list.rowWidgets()) {
      // The first row starting between 0 and 299 still starts inside the 400 pixels after moving
      // down by 100.
      if (!inView && widget->geometry().y() >= 0 && widget->geometry().y() < 300) inView = widget;
    }
    ASSERT_TRUE(inView);
    // Taken before the scroll, since the list may drop the widget behind `inView` once the view
    // moves.
    const QString name = inView->objectName();
    const int y = inView->geometry().y();
    list.setScrollValue(list.scrollValue() - 100);
    settle();
    ASSERT_TRUE(list.widgetOf(name.toInt()));
    EXPECT_EQ(yOf(name.toInt()), y + 100) << "row " << name.toStdString();
  }
  list.setScrollValue(0);
  settle();
  EXPECT_EQ(yOf(1), 30);
  // The loading row ends at 30 and row 1 is 150 high, so row 2 starts at 180.
  EXPECT_EQ(yOf(2), 30 + 3 * kRowHeight);
}

TEST_F(FancyListTest, KeepingTheBottomItemsKeepsTheNewest) {
  controller.addNewMessages(rows(1, 3));
  // A count equal to the number of rows removes nothing.
  controller.clearAndKeepLastMessages(3);
  EXPECT_EQ(shown(), (QStringList{"1", "2", "3"}));
  controller.addNewMessages(rows(4, 5));
  controller.clearAndKeepLastMessages(3);
  EXPECT_EQ(shown(), (QStringList{"3", "4", "5"}));
  EXPECT_THROW(controller.clearAndKeepLastMessages(-1), std::invalid_argument);
}

TEST_F(FancyListTest, KeepingTheBottomItemsKeepsTheNewestOnceRowsWentBelowTheAnchor) {
  const struct {
    int count;
    // With three rows below the anchor, the counts cover fewer than those, exactly those, and two
    // more from above it.
    QStringList kept;
  } cases[] = {{2, {"14", "15"}}, {3, {"13", "14", "15"}}, {5, {"11", "12", "13", "14", "15"}}};
  for (const auto& each : cases) {
    controller.clear();
    controller.addNewMessages(rows(1, 12));
    pass(300ms);
    // The content overflows: these go below the anchor.
    controller.addNewMessages(rows(13, 15));
    pass(300ms);
    controller.clearAndKeepLastMessages(each.count);
    EXPECT_EQ(shown(), each.kept) << each.count;
    pass(300ms);
    // Even five rows take just 250 pixels, so the shortened list no longer scrolls and row 15
    // starts at 350.
    EXPECT_EQ(yOf(15), 400 - kRowHeight) << each.count << ": packed against the bottom";
  }
}

// The echo with id 7 arrives before the local row is replaced, so for a moment the message is
// there twice: 1, 2, local-1, 3, 7. The replacement must leave one row, in the place of local-1,
// not at the end where the echo landed.
TEST_F(FancyListTest, TheOptimisticRowBecomesTheServersRowInItsPlace) {
  controller.addNewMessages(rows(1, 2));
  controller.addNewOwnMessage(row(QString("local-1"), "mine"));
  controller.addNewMessage(row(3));
  controller.addNewMessage(row(7, "mine, echoed"));
  controller.replaceItemWithId(QString("local-1"), row(7, "mine, echoed"));
  EXPECT_EQ(shown(), (QStringList{"1", "2", "mine, echoed", "3"}));
  EXPECT_EQ(controller.itemCount(), 4);
}

TEST_F(FancyListTest, GroupsAndIdsAreRemovedWhole) {
  // The third argument is the group: rows 1 and 3 share one, with row 2 between them.
  controller.addNewMessages({row(1, "a", "moss"), row(2, "b", "lynx"), row(3, "c", "moss")});
  controller.removeMessageFromUser("moss");
  EXPECT_EQ(shown(), QStringList{"b"});
  controller.removeMessageWithId(2);
  EXPECT_TRUE(controller.isEmpty());
}

TEST_F(FancyListTest, CommandsNeedAnAttachedList) {
  ChatController loose;
  EXPECT_THROW(loose.addNewMessage(row(1)), FancyListNotAttached);
  EXPECT_THROW(loose.itemCount(), FancyListNotAttached);
  {
    ChatController other;
    // Taking another controller detaches the first, whose commands then throw like those of one
    // that was never attached.
    list.setController(&other);
    EXPECT_THROW(controller.clear(), FancyListNotAttached) << "the list took another controller";
    // Given back before `other` is destroyed at the end of the block.
    list.setController(&controller);
  }
  // `loose` is attached now, so this throw comes from a list that was given no loading widget to
  // show.
  FancyList withoutLoading({.controller = &loose, .scheduler = clock, .clock = clock});
  EXPECT_THROW(loose.showLoadingView(), std::logic_error);
}

TEST_F(FancyListTest, TheAnimatedScrollStopsForTheUserAndFollowsNewContent) {
  controller.addNewMessages(rows(1, 20));
  pass(300ms);
  list.setScrollValue(0);
  settle();
  controller.scrollToBottom();
  settle();
  pass(400ms);
  // The scroll takes longer than 400 ms, so the new rows arrive while it runs and move its target
  // 200 pixels further down.
  ASSERT_TRUE(list.isAnimatingToBottom());
  controller.addNewMessages(rows(21, 24));
  pass(1200ms);
  EXPECT_FALSE(list.isAnimatingToBottom());
  EXPECT_EQ(controller.getBottomOffset(), 0) << "on to the new bottom";

  list.setScrollValue(0);
  settle();
  controller.scrollToBottom();
  settle();
  pass(200ms);
  // An angle delta of 120 is one notch of a common wheel, here upwards, against the running
  // scroll.
  QWheelEvent wheel(QPointF(10, 10), list.mapToGlobal(QPoint(10, 10)), {}, {0, 120}, Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(list.viewport(), &wheel);
  const int stoppedAt = list.scrollValue();
  pass(1200ms);
  EXPECT_FALSE(list.isAnimatingToBottom());
  // The notch itself may still move the view up, so a smaller value is fine; a larger one would
  // mean the animation went on.
  EXPECT_LE(list.scrollValue(), stoppedAt);
  EXPECT_GT(controller.getBottomOffset(), 0);
}

}  // namespace
