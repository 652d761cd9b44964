#include "common/widget/return_presses_buttons.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>

#include "common/widget/button/app_text_button.h"
#include "testing/common/screen_fixture.h"

namespace {

struct ReturnKeyCase {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  int presses;
};

// The keys a keyboard user presses a focused button with: Space as Qt has it, and Return and
// Enter as a person expects; Return with a modifier is another command.
TEST(ReturnPressesButtons, ReturnEnterAndSpacePressTheFocusedButton) {
  const ReturnKeyCase cases[] = {{"Space", Qt::Key_Space, Qt::NoModifier, 1},
                                 {"Return", Qt::Key_Return, Qt::NoModifier, 1},
                                 {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, 1},
                                 {"Ctrl+Return", Qt::Key_Return, Qt::ControlModifier, 0},
                                 {"a letter", Qt::Key_A, Qt::NoModifier, 0}};
  ScreenFixture f;
  new ReturnPressesButtons(&f.window);
  int presses = 0;
  auto* button = new AppTextButton("Go", [&presses] { ++presses; });
  f.screen->layout()->addWidget(button);
  f.settle();
  QApplication::setActiveWindow(&f.window);
  button->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(button->hasFocus());
  for (const ReturnKeyCase& c : cases) {
    presses = 0;
    QTest::keyClick(button, c.key, c.modifiers);
    f.settle();
    EXPECT_EQ(presses, c.presses) << c.name;
  }
}

TEST(ReturnPressesButtons, APushButtonIsLeftToItsDialog) {
  ScreenFixture f;
  new ReturnPressesButtons(&f.window);
  int pushes = 0;
  auto* push = new QPushButton("Push");
  QObject::connect(push, &QPushButton::clicked, [&pushes] { ++pushes; });
  auto* box = new QCheckBox("Box");
  f.screen->layout()->addWidget(push);
  f.screen->layout()->addWidget(box);
  f.settle();
  QApplication::setActiveWindow(&f.window);
  push->setFocus();
  QTest::keyClick(push, Qt::Key_Return);
  EXPECT_EQ(pushes, 0) << "a push button's Return is its dialog's";
  box->setFocus();
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_TRUE(box->isChecked()) << "any other button takes Return";
}

}  // namespace
