/*
 * Drives a real ChatView through its scroll bar and checks the button and the near-end callback.
 * The fixture fills the list and lets it come to rest on a virtual clock; each test then scrolls
 * by distance from the bottom and lets the event loop deliver the reports.
 */
#include "fancy_list/chat_view.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "fancy_list/chat_controller.h"
#include "fancy_list/fancy_list.h"
#include "testing/virtual_clock.h"

namespace {

using namespace std::chrono_literals;

class ChatViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Thirty rows of 50 make 1500 of content in a view 400 high, leaving about 1100 to scroll.
    view.resize(300, 400);
    view.show();
    QList<FancyListItem> items;
    for (int id = 1; id <= 30; ++id) {
      items << FancyListItem{id, std::nullopt, [id] {
                               auto* label = new QLabel(QString::number(id));
                               label->setFixedHeight(50);
                               return label;
                             }};
    }
    controller.addNewMessages(items);
    // Forty steps of 16 ms are 640 ms, well past the default 200 ms scroll after an add.
    for (int i = 0; i < 40; ++i) {
      clock->advance(16ms);
      QCoreApplication::processEvents();
    }
    ASSERT_EQ(controller.getBottomOffset(), 0);
  }
  // Scrolls so that the bottom is `offset` away.
  void scrollTo(int offset) {
    view.list()->setScrollValue(view.list()->verticalScrollBar()->maximum() - offset);
    // Reports come from a zero-length timer, so the view learns of the move only once events are
    // processed.
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }

  // Declared before the view because its settings use them; destruction runs in reverse, so the
  // view goes first.
  std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
  ChatController controller;
  int nearEnd = 0;
  ChatView view{{.controller = &controller,
                 .floatingButton = [](ChatView*) { return new QPushButton("v"); },
                 .onReachingChatEnd = [this] { ++nearEnd; },
                 .scheduler = clock,
                 .clock = clock}};
};

TEST_F(ChatViewTest, TheButtonShowsOnlyWhileTheUserHeadsForTheNewestRows) {
  scrollTo(300);
  scrollTo(600);
  EXPECT_FALSE(view.isFloatingButtonShown()) << "towards older rows";
  scrollTo(400);
  EXPECT_TRUE(view.isFloatingButtonShown()) << "back towards newer ones";
  EXPECT_TRUE(view.floatingButton()->isVisible());
  // This raises the offset from 400 to 401, towards older rows, but stays under the threshold of
  // 2.
  view.list()->setScrollValue(view.list()->scrollValue() - 1);
  QCoreApplication::processEvents();
  EXPECT_TRUE(view.isFloatingButtonShown()) << "a pixel is no direction";
  scrollTo(0);
  EXPECT_FALSE(view.isFloatingButtonShown()) << "at the bottom";
}

TEST_F(ChatViewTest, NearingTheOldestRowWhileGoingUpAsksForMore) {
  const int max = view.list()->verticalScrollBar()->maximum();
  // The scroll value becomes 500, outside the default nearEndDistance of 200; 150 and 100 below
  // are inside it.
  scrollTo(max - 500);
  EXPECT_EQ(nearEnd, 0);
  scrollTo(max - 150);
  EXPECT_EQ(nearEnd, 1);
  scrollTo(max - 100);
  EXPECT_EQ(nearEnd, 2) << "every report near the end, going up";
  // 180 is still within 200, so only the direction holds the callback back.
  scrollTo(max - 180);
  EXPECT_EQ(nearEnd, 2) << "not going down";
}

}  // namespace
