#include "common/widget/layout/opacity_fader.h"

#include <gtest/gtest.h>

#include <QPropertyAnimation>
#include <QWidget>

namespace {

struct OpacityFaderCase {
  OpacityFader::WhenFadedOut whenFadedOut;
  bool hiddenAfterFadingOut;
};

}  // namespace

TEST(OpacityFaderTest, FadesInOverItsDurationAndOutIntoHiddenOrKeptPlace) {
  for (const OpacityFaderCase& c : {OpacityFaderCase{OpacityFader::WhenFadedOut::hide, true},
                                    OpacityFaderCase{OpacityFader::WhenFadedOut::keepPlace, false}}) {
    QWidget parent;
    auto* target = new QWidget(&parent);
    target->hide();
    OpacityFader fader(target, 500, 200, c.whenFadedOut);
    if (c.whenFadedOut == OpacityFader::WhenFadedOut::keepPlace) {
      EXPECT_TRUE(fader.isShown());
      fader.setShown(false);
      fader.animation()->setCurrentTime(200);
      target->hide();
    }
    fader.setShown(true);
    EXPECT_FALSE(target->isHidden());
    fader.animation()->setCurrentTime(250);
    EXPECT_NEAR(fader.opacity(), 0.5, 0.01);
    fader.animation()->setCurrentTime(500);
    EXPECT_DOUBLE_EQ(fader.opacity(), 1.0);

    fader.setShown(false);
    EXPECT_EQ(fader.animation()->duration(), 200);
    EXPECT_FALSE(target->isHidden()) << "still fading out";
    fader.animation()->setCurrentTime(200);
    EXPECT_DOUBLE_EQ(fader.opacity(), 0.0);
    EXPECT_EQ(target->isHidden(), c.hiddenAfterFadingOut);
  }
}

TEST(OpacityFaderTest, AZeroDurationChangesAtOnceAndAReversalStartsFromTheOpacityReached) {
  QWidget parent;
  auto* target = new QWidget(&parent);
  target->hide();
  OpacityFader fader(target, 400, 0);
  fader.setShown(true);
  fader.animation()->setCurrentTime(100);
  EXPECT_NEAR(fader.opacity(), 0.25, 0.01);
  fader.setShown(false);
  EXPECT_TRUE(target->isHidden());
  EXPECT_DOUBLE_EQ(fader.opacity(), 0.0);
  fader.setShown(true);
  EXPECT_EQ(fader.animation()->startValue().toDouble(), 0.0);
}
