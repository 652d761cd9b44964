#include <gtest/gtest.h>

#include <QEnterEvent>
#include <QGraphicsBlurEffect>
#include <QLabel>

#include "common/widget/layout/app_card.h"
#include "common/widget/layout/app_container.h"
#include "common/widget/layout/app_divider.h"
#include "common/widget/layout/app_gray_background.h"
#include "common/widget/layout/app_max_width_container.h"
#include "common/widget/layout/app_navigate_next_icon.h"
#include "common/widget/layout/app_top_screen_padding_on_dark_mode.h"
#include "common/widget/layout/blur.h"
#include "common/widget/layout/flip_on_rtl_transform.h"
#include "common/widget/layout/landscape_only_padding.h"
#include "common/widget/layout/rounded_on_large_screens_cliprrect.h"
#include "common/widget/layout/widget_animated_crossfader.h"
#include "testing/common/screen_fixture.h"

namespace {

class LayoutTest : public ::testing::Test {
 protected:
  template <class T>
  T* add(T* widget) {
    f.screen->layout()->addWidget(widget);
    f.settle();
    return widget;
  }
  void setDark(bool dark) {
    f.window.setTheme(std::make_shared<AppThemeData>(dark ? appThemeDark() : appThemeLight()));
    f.settle();
  }
  void resizeWindow(int width, int height) {
    f.window.resize(width, height);
    f.settle();
  }

  ScreenFixture f;
};

}  // namespace

TEST_F(LayoutTest, ContainerCornersFollowTheReadingDirection) {
  struct Case {
    bool flatTopStart;
    bool flatTopEnd;
    Qt::LayoutDirection direction;
    QList<double> radii;  // top left, top right, bottom right, bottom left
  };
  const Case cases[] = {
      {false, false, Qt::LeftToRight, {20, 20, 20, 20}},
      {true, false, Qt::LeftToRight, {0, 20, 20, 20}},
      {true, false, Qt::RightToLeft, {20, 0, 20, 20}},
      {false, true, Qt::LeftToRight, {20, 0, 20, 20}},
      {false, true, Qt::RightToLeft, {0, 20, 20, 20}},
      {true, true, Qt::RightToLeft, {0, 0, 20, 20}},
  };
  for (const Case& c : cases) {
    f.window.setLayoutDirection(c.direction);
    auto* box = add(new AppContainer(new QLabel("x"), c.flatTopStart, c.flatTopEnd));
    EXPECT_EQ(box->cornerRadii(), c.radii) << c.flatTopStart << c.flatTopEnd << c.direction;
  }
}

TEST_F(LayoutTest, ContainerAndBackgroundColours) {
  struct Case {
    bool dark;
    bool lightGray;
    QRgb fill;
    QRgb border;
    QRgb gray;
  };
  const Case cases[] = {
      {true, false, 0xFF222222, 0xFF222222, 0xFF121212},
      {true, true, 0xFF222222, 0xFF222222, 0xFF121212},
      {false, false, 0xFFFFFFFF, 0xFFDBDBDB, 0xFFF7F4F4},
      {false, true, 0xFFF3F4F4, 0xFFF3F4F4, 0xFFF7F4F4},
  };
  for (const Case& c : cases) {
    setDark(c.dark);
    auto* box = add(new AppContainer(nullptr, false, false, c.lightGray));
    auto* gray = add(new AppGrayBackground(nullptr));
    EXPECT_EQ(box->fillColor(), QColor::fromRgba(c.fill));
    EXPECT_EQ(box->borderColor(), QColor::fromRgba(c.border));
    EXPECT_EQ(gray->fillColor(), QColor::fromRgba(c.gray));
  }
}

TEST_F(LayoutTest, CardReactsOnlyWithAnAction) {
  int presses = 0;
  auto* still = add(new AppCard(new QLabel("still")));
  auto* pressable = add(new AppCard(
      new QLabel("go"), [&presses] { ++presses; }, QMargins(16, 16, 16, 16)));
  for (AppCard* card : {still, pressable}) {
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(card, &enter);
  }
  EXPECT_FALSE(still->showsHoverColor());
  EXPECT_TRUE(pressable->showsHoverColor());
  f.click(still);
  f.click(pressable);
  EXPECT_EQ(presses, 1);
}

TEST_F(LayoutTest, DividerInsetAndThickness) {
  resizeWindow(360, 640);
  auto* inset = add(new AppDivider(false, 1));
  auto* full = add(new AppDivider(true, 3));
  EXPECT_EQ(inset->barRect(), QRect(20, 0, 320, 1));
  EXPECT_EQ(full->barRect(), QRect(0, 0, 360, 3));
}

TEST_F(LayoutTest, DarkModeTopPadding) {
  auto* gap = add(new AppTopScreenPaddingOnDarkMode);
  EXPECT_EQ(gap->height(), 0);
  setDark(true);
  EXPECT_EQ(gap->height(), 16);
}

TEST_F(LayoutTest, LandscapeOnlyPadding) {
  auto* gap = add(new LandscapeOnlyPadding(24));
  EXPECT_EQ(gap->height(), 0);
  resizeWindow(844, 390);
  EXPECT_EQ(gap->height(), 24);
}

TEST_F(LayoutTest, MaxWidthKeepsTheChildAtTheTopCentre) {
  for (const auto& [windowWidth, childWidth] : {std::pair{1000, 800}, std::pair{600, 600}}) {
    resizeWindow(windowWidth, 700);
    auto* child = new QLabel("content");
    add(new AppMaxWidthContainer(child));
    EXPECT_EQ(child->width(), childWidth);
    EXPECT_EQ(child->x(), (windowWidth - childWidth) / 2);
    EXPECT_EQ(child->y(), 0);
  }
}

TEST_F(LayoutTest, RoundedOnlyOnScreensWiderThan800) {
  auto* clip = add(new RoundedOnLargeScreensClipRRect(new QLabel("x")));
  for (const auto& [width, clipping] :
       {std::pair{800, false}, std::pair{801, true}, std::pair{390, false}}) {
    resizeWindow(width, 700);
    EXPECT_EQ(clip->isClipping(), clipping) << width;
  }
}

TEST_F(LayoutTest, FlipsInRightToLeftOnly) {
  auto* flip = add(new FlipOnRtlTransform(new QLabel("→")));
  EXPECT_FALSE(flip->isFlipped());
  f.window.setLayoutDirection(Qt::RightToLeft);
  EXPECT_TRUE(flip->isFlipped());
}

TEST_F(LayoutTest, NavigateNextIconColourAndDirection) {
  auto* icon = add(new AppNavigateNextIcon);
  EXPECT_EQ(icon->codePoint(), 0xE41Du);
  EXPECT_EQ(icon->color(), QColor(0xFF52D094));
  EXPECT_FALSE(icon->isMirrored());
  setDark(true);
  EXPECT_EQ(icon->color(), QColor(0xFF2EA86D));
  f.window.setLayoutDirection(Qt::RightToLeft);
  EXPECT_TRUE(icon->isMirrored());
}

TEST_F(LayoutTest, BlurOnlyWhileBlurred) {
  auto* child = new QLabel("secret");
  auto* blur = add(new Blur(child, true));
  ASSERT_NE(qobject_cast<QGraphicsBlurEffect*>(child->graphicsEffect()), nullptr);
  blur->setBlurred(false);
  EXPECT_EQ(child->graphicsEffect(), nullptr);
}

TEST_F(LayoutTest, CrossfaderShowsOnlyTheSelectedChild) {
  auto* fader = add(new WidgetAnimatedCrossfader({new QLabel("open"), new QLabel("shut")}, 0));
  EXPECT_EQ(fader->opacityOf(0), 1.0);
  EXPECT_EQ(fader->opacityOf(1), 0.0);
  fader->setSelectedIndex(1);
  EXPECT_EQ(fader->opacityOf(0), 0.0);
  EXPECT_EQ(fader->opacityOf(1), 1.0);
  fader->setSelectedIndex(5);
  EXPECT_EQ(fader->opacityOf(0), 0.0);
  EXPECT_EQ(fader->opacityOf(1), 0.0);
}
