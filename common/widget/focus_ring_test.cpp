#include "common/widget/focus_ring.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include "common/theme/app_theme_data.h"
#include "common/widget/button/app_text_button.h"
#include "testing/common/screen_fixture.h"

namespace {

class FocusRingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* column = static_cast<QVBoxLayout*>(f.screen->layout());
    field = new QLineEdit;
    field->setObjectName("ring_field");
    first = new AppTextButton("First", [] {});
    second = new AppTextButton("Second", [] {});
    column->addWidget(field);
    column->addWidget(first);
    column->addWidget(second);
    column->addStretch(1);
    ring = new FocusRing(&f.window);
    QApplication::setActiveWindow(&f.window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.window));
    f.settle();
  }
  QRect inWindow(const QWidget* widget) const {
    return QRect(widget->mapTo(&f.window, QPoint()), widget->size());
  }

  ScreenFixture f;
  QLineEdit* field = nullptr;
  AppTextButton* first = nullptr;
  AppTextButton* second = nullptr;
  FocusRing* ring = nullptr;
};

TEST_F(FocusRingTest, TabShowsTheRingAroundTheControlInThePrimaryColourAndAClickHidesIt) {
  f.click(field);
  ASSERT_TRUE(field->hasFocus());
  EXPECT_EQ(ring->target(), nullptr) << "no ring for a click";

  QTest::keyClick(field, Qt::Key_Tab);
  f.settle();
  ASSERT_TRUE(first->hasFocus());
  ASSERT_EQ(ring->target(), first);
  EXPECT_TRUE(ring->geometry().contains(inWindow(first)));
  EXPECT_FALSE(ring->geometry().intersects(inWindow(second)));
  const QImage drawn = ring->grab().toImage();
  EXPECT_EQ(drawn.pixelColor(FocusRing::kWidth / 2, drawn.height() / 2),
            AppThemeData::of(first).colorScheme.primary);

  QTest::keyClick(first, Qt::Key_Tab);
  f.settle();
  EXPECT_EQ(ring->target(), second) << "the ring follows the keyboard";

  QTest::mousePress(f.screen, Qt::LeftButton, {}, QPoint(5, f.screen->height() - 5));
  f.settle();
  EXPECT_EQ(ring->target(), nullptr) << "the mouse is back in charge";
}

// A click that hides the focused control (as opening another page does) makes Qt move the focus
// on "by Tab": that is still the mouse, so no ring.
TEST_F(FocusRingTest, FocusMovedOnByAClickShowsNoRing) {
  auto* hider = new AppTextButton("Hide", [this] { field->hide(); });
  f.screen->layout()->addWidget(hider);
  f.click(field);
  QTest::keyClick(field, Qt::Key_Tab);
  f.settle();
  ASSERT_EQ(ring->target(), first) << "the keyboard's ring";
  f.click(field);
  ASSERT_TRUE(field->hasFocus());
  f.click(hider);
  EXPECT_FALSE(field->hasFocus());
  EXPECT_EQ(ring->target(), nullptr);
  // The next Tab is the keyboard's again.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  f.settle();
  EXPECT_NE(ring->target(), nullptr);
}

TEST_F(FocusRingTest, ATapOnAButtonLeavesTheKeyboardWithTheField) {
  f.click(field);
  f.click(first);
  EXPECT_TRUE(field->hasFocus());
}

}  // namespace
