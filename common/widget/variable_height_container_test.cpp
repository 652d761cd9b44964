#include "common/widget/variable_height_container.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include "common/widget/variable_height_container_animation_controller.h"

namespace {

class VariableHeightContainerTest : public ::testing::Test {
 protected:
  VariableHeightContainerTest() {
    child->setFixedHeight(100);
    container = new VariableHeightContainer(child, controller, &screen);
    auto* layout = new QVBoxLayout(&screen);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(container);
    layout->addStretch();
    screen.resize(360, 400);
    screen.show();
  }

  QVariantAnimation* animation() { return controller->findChild<QVariantAnimation*>(); }

  // Puts the running animation at `ms` and lays the screen out.
  void at(int ms) {
    animation()->setCurrentTime(ms);
    QCoreApplication::sendPostedEvents();
    screen.layout()->activate();
  }

  QWidget screen;
  VariableHeightContainerAnimationController* controller =
      new VariableHeightContainerAnimationController(&screen);
  QWidget* child = new QWidget;
  VariableHeightContainer* container = nullptr;
};

}  // namespace

TEST_F(VariableHeightContainerTest, StartsCollapsed) {
  screen.layout()->activate();
  EXPECT_EQ(controller->value(), 0.0);
  EXPECT_EQ(container->height(), 0);
}

TEST_F(VariableHeightContainerTest, GrowsToTheChildsHeightAlongTheEaseInOutCurve) {
  controller->grow();
  EXPECT_EQ(animation()->duration(), 300);
  // Ease in and out: slow at first, half way at the middle.
  at(75);
  EXPECT_EQ(container->height(), 13);
  at(150);
  EXPECT_EQ(container->height(), 50);
  // The child keeps its height, centred and clipped by the container.
  EXPECT_EQ(child->height(), 100);
  EXPECT_EQ(child->y(), -25);
  at(300);
  EXPECT_EQ(controller->value(), 1.0);
  EXPECT_EQ(container->height(), 100);
  EXPECT_EQ(child->y(), 0);
  EXPECT_EQ(animation()->state(), QAbstractAnimation::Stopped);
}

TEST_F(VariableHeightContainerTest, DurationsFromHalfOpen) {
  controller->grow();
  at(150);
  ASSERT_DOUBLE_EQ(controller->value(), 0.5);

  controller->grow();
  EXPECT_EQ(animation()->duration(), 150);
  at(75);
  EXPECT_DOUBLE_EQ(controller->value(), 0.75);

  controller->shrink();
  EXPECT_EQ(animation()->duration(), 300);
  at(150);
  EXPECT_DOUBLE_EQ(controller->value(), 0.375);
  at(300);
  EXPECT_EQ(controller->value(), 0.0);
  EXPECT_EQ(container->height(), 0);
}

TEST_F(VariableHeightContainerTest, GrowingWhenOpenChangesNothing) {
  controller->grow();
  at(300);
  controller->grow();
  EXPECT_EQ(animation()->state(), QAbstractAnimation::Stopped);
  EXPECT_EQ(controller->value(), 1.0);
}
