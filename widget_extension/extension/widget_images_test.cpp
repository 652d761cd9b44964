/*
 * Checks when icons lose their colour on accented screens and which picture stands in for the
 * money coin. Both tests compare real rendered images, so they depend on the bundled SVGs.
 */
#include "widget_extension/extension/widget_images.h"

#include <gtest/gtest.h>

namespace {

// Fully transparent pixels are skipped, as their colour is not visible; an empty picture therefore
// counts as grey.
bool everyPixelGrey(const QImage& image) {
  const QImage plain = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < plain.height(); ++y) {
    for (int x = 0; x < plain.width(); ++x) {
      const QRgb pixel = plain.pixel(x, y);
      if (qAlpha(pixel) > 0 && (qRed(pixel) != qGreen(pixel) || qGreen(pixel) != qBlue(pixel))) {
        return false;
      }
    }
  }
  return true;
}

TEST(WidgetImagesTest, AccentedScreensDesaturateFromEighteenOnThePhoneAndElevenOnTheWatch) {
  const QImage flame = WidgetImages::named("flame", 22, 3);
  // The source must be drawn and have colour, or the rows that expect grey would pass without any
  // desaturation.
  ASSERT_FALSE(everyPixelGrey(flame));
  struct Case {
    ExtensionBuild build;
    SystemVersion version;
    bool accented;
    bool grey;
  };
  // The versions lie on both sides of each gate: 18.0 turns grey and 17.5 does not, likewise 11.0
  // and 10.0 on the watch. One row has a new enough system without accenting and keeps its
  // colours.
  const Case cases[] = {
      {ExtensionBuild::phone, {18, 0}, true, true},   {ExtensionBuild::phone, {17, 5}, true, false},
      {ExtensionBuild::phone, {18, 0}, false, false}, {ExtensionBuild::watch, {11, 0}, true, true},
      {ExtensionBuild::watch, {10, 0}, true, false},
  };
  for (const Case& test : cases) {
    const WidgetEnvironment environment{WidgetFamily::systemSmall, 3, test.version, test.accented};
    const QImage shown = WidgetImages::retroWidgetAccented(flame, environment, test.build);
    EXPECT_EQ(everyPixelGrey(shown), test.grey) << test.version.toString().toStdString();
    EXPECT_EQ(shown.devicePixelRatio(), 3.0);
    // The shape stays: only the colours change.
    EXPECT_EQ(shown.convertToFormat(QImage::Format_Alpha8),
              flame.convertToFormat(QImage::Format_Alpha8));
  }
}

TEST(WidgetImagesTest, MoneyFallsBackToItsPictureWhenNoCoinCanBeDrawn) {
  QuitFigures::QuitterViewModel blankSymbol;
  // A lone space is a symbol that no coin is expected for, which leads to the "money" picture.
  blankSymbol.currencySymbol = " ";
  const QImage icon = WidgetImages::iconImage(blankSymbol, VelmoraStat::moneySaved, 22, 3);
  EXPECT_EQ(icon, WidgetImages::named("money", 22, 3));
  EXPECT_EQ(icon.size(), QSize(66, 66));
  // Stats other than money do not look at the view model, so passing none makes no difference.
  EXPECT_EQ(WidgetImages::iconImage(std::nullopt, VelmoraStat::cigsAvoided, 16, 2),
            WidgetImages::named("flame", 16, 2));
}

}  // namespace
