/*
 * Renders a real tip to PNG and inspects the decoded pixels, because a layout mistake would show
 * only in the finished picture. Since the ground is white, finding another colour in a region
 * shows that something was drawn there. The fonts are then read from the labels themselves.
 */
#include "quitter/usecase/cravings/tips/shared_tip_of_the_day_widget.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QCoro/QCoroTask>
#include <QLabel>

#include "platform/service_registry.h"
#include "quitter/share/image_generator.h"
#include "quitter/share/share_assets.h"
#include "quitter/share/velmora_logo_shared_image_widget_over_white.h"
#include "quitter/usecase/cravings/setup_cravings.h"

namespace {

class SharedTipOfTheDayWidgetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setupCravings();
    initShareAssets();
    // The logo's set-up is asynchronous and has to be finished before a test builds the widget
    // that contains it.
    QCoro::waitFor(VelmoraLogoSharedImageWidgetOverWhite::init());
  }
  // Clears the shared registry so that services set up for one test don't reach the next.
  void TearDown() override { ServiceRegistry::instance().reset(); }
};

TEST_F(SharedTipOfTheDayWidgetTest, RendersTheTipAsAWhiteSquareOfAThousandPixels) {
  SharedTipOfTheDayWidget widget("packages/common/assets/tips_of_the_day/go_for_a_walk.svg",
                                 "Get active", "Go for a walk. A few minutes of exercise can make "
                                 "a craving go away.",
                                 Qt::LeftToRight);
  const QByteArray png = ImageGenerator::fromWidget(widget, QSize(1000, 1000), QSize(1000, 1000));
  const QImage image = QImage::fromData(png, "PNG");
  ASSERT_EQ(image.size(), QSize(1000, 1000));
  EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::white));
  // The illustration's backdrop is drawn in the upper part.
  bool coloured = false;
  // Samples every fourth pixel down the middle column, from row 0 to row 496, and stops at the
  // first that isn't white.
  for (int y = 0; y < 500 && !coloured; y += 4) coloured = image.pixelColor(500, y) != Qt::white;
  EXPECT_TRUE(coloured);
  // The logo stands between the text and the slogan.
  bool logo = false;
  // Rows 800 to 889 are searched across the middle of the picture, so moving the logo out of that
  // band fails the test.
  for (int y = 800; y < 890 && !logo; ++y) {
    for (int x = 300; x < 700 && !logo; x += 2) logo = image.pixelColor(x, y) != Qt::white;
  }
  EXPECT_TRUE(logo);
  auto* group = widget.findChild<QLabel*>("shared_tip_group");
  EXPECT_EQ(group->font().pixelSize(), 48);
  EXPECT_EQ(group->font().weight(), QFont::Medium);
  EXPECT_EQ(widget.findChild<QLabel*>("shared_tip_text")->font().pixelSize(), 36);
  // The picture is saved for viewing only when this variable names a folder; a normal run writes
  // no file.
  const QString folder = qEnvironmentVariable("VELMORA_SCREENSHOTS");
  if (!folder.isEmpty()) {
    QDir().mkpath(folder);
    EXPECT_TRUE(image.save(folder + "/SharedTipOfTheDayWidget.png"));
  }
}

}  // namespace
