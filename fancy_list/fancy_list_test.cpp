#include "fancy_list/fancy_list.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QTest>
#include <QWheelEvent>

#include "fancy_list/chat_controller.h"
#include "testing/virtual_clock.h"

namespace {

using namespace std::chrono_literals;

constexpr int kRowHeight = 50;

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
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }
  // The animation's steps run as the virtual time passes.
  void pass(std::chrono::milliseconds time) {
    for (auto passed = 0ms; passed < time; passed += 16ms) {
      clock->advance(16ms);
      settle();
    }
  }
  QStringList shown() const {
    QStringList texts;
    for (QWidget* widget : list.rowWidgets()) texts << qobject_cast<QLabel*>(widget)->text();
    return texts;
  }
  int yOf(const QVariant& id) const { return list.widgetOf(id)->geometry().y(); }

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

TEST_F(FancyListTest, AnItemWhoseIdIsInTheListReplacesItInPlace) {
  controller.addNewMessages(rows(1, 3));
  controller.addNewMessage(row(2, "two again"));
  controller.addOldMessage(row(3, "three again"));
  EXPECT_EQ(controller.itemCount(), 3);
  EXPECT_EQ(shown(), (QStringList{"1", "two again", "three again"}));
}

TEST_F(FancyListTest, ShortContentStaysPackedAtTheBottom) {
  controller.addNewMessage(row(1));
  controller.addNewMessage(row(2));
  settle();
  EXPECT_EQ(yOf(2), 400 - kRowHeight);
  EXPECT_EQ(yOf(1), 400 - 2 * kRowHeight);
  EXPECT_FALSE(list.isLoadingWidgetVisible()) << "nothing to scroll: no loading row";
  EXPECT_EQ(list.scrollInfo().position, FancyListScrollPosition::bottom);
}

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

TEST_F(FancyListTest, OlderRowsAddedOnTopNeverMoveTheRowsInView) {
  controller.addNewMessages(rows(10, 20));
  pass(300ms);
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
  EXPECT_EQ(shown().mid(0, 3), (QStringList{"1", "2", "3"})) << "the oldest at the top";
  EXPECT_EQ(shown().mid(8, 2), (QStringList{"9", "10"}));
}

TEST_F(FancyListTest, KeepingTheBottomItemsKeepsTheNewest) {
  controller.addNewMessages(rows(1, 3));
  controller.clearAndKeepLastMessages(3);
  EXPECT_EQ(shown(), (QStringList{"1", "2", "3"}));
  controller.addNewMessages(rows(4, 5));
  controller.clearAndKeepLastMessages(3);
  EXPECT_EQ(shown(), (QStringList{"3", "4", "5"}));
  EXPECT_THROW(controller.clearAndKeepLastMessages(-1), std::invalid_argument);
}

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
    list.setController(&other);
    EXPECT_THROW(controller.clear(), FancyListNotAttached) << "the list took another controller";
    list.setController(&controller);
  }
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
  QWheelEvent wheel(QPointF(10, 10), list.mapToGlobal(QPoint(10, 10)), {}, {0, 120}, Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(list.viewport(), &wheel);
  const int stoppedAt = list.scrollValue();
  pass(1200ms);
  EXPECT_FALSE(list.isAnimatingToBottom());
  EXPECT_LE(list.scrollValue(), stoppedAt);
  EXPECT_GT(controller.getBottomOffset(), 0);
}

}  // namespace
