#include "common/widget/hover_follows_scroll.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

constexpr int kHoverCardHeight = 300;

QWidget* hoverCard(const QString& name) {
  auto* card = new QWidget;
  card->setObjectName(name);
  card->setFixedHeight(kHoverCardHeight);
  card->setAttribute(Qt::WA_Hover);
  return card;
}

TEST(HoverFollowsScroll, TheCardUnderAStillPointerIsTheHoveredOneAfterTheWheelScrolled) {
  QWidget window;
  window.resize(200, kHoverCardHeight);
  auto* scroll = new QScrollArea;
  scroll->setFrameShape(QFrame::NoFrame);
  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  QWidget* upper = hoverCard("upper");
  QWidget* lower = hoverCard("lower");
  column->addWidget(upper);
  column->addWidget(lower);
  scroll->setWidget(content);
  scroll->setWidgetResizable(true);
  (new QVBoxLayout(&window))->setContentsMargins(0, 0, 0, 0);
  window.layout()->addWidget(scroll);
  new HoverFollowsScroll(&window);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // One notch of the wheel scrolls one card.
  scroll->verticalScrollBar()->setSingleStep(kHoverCardHeight / QApplication::wheelScrollLines());

  const QPoint pointer = scroll->viewport()->rect().center();
  // A test before this one in the process may have left a button down, and a move with a button
  // held is a drag, which never changes the hover.
  for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
    if (QGuiApplication::mouseButtons() & button) QTest::mouseRelease(&window, button, {}, {});
  }
  ASSERT_EQ(QGuiApplication::mouseButtons(), Qt::NoButton);
  QTest::mouseMove(scroll->viewport(), pointer);
  QCoreApplication::processEvents();
  ASSERT_TRUE(upper->underMouse());

  QWheelEvent notch(pointer, scroll->viewport()->mapToGlobal(pointer), QPoint(), QPoint(0, -120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(scroll->viewport(), &notch);
  QCoreApplication::processEvents();
  ASSERT_EQ(scroll->verticalScrollBar()->value(), kHoverCardHeight);
  EXPECT_TRUE(lower->underMouse());
  EXPECT_FALSE(upper->underMouse());
}

}  // namespace
