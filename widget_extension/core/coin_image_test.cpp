#include "widget_extension/core/coin_image.h"

#include <gtest/gtest.h>

#include <QRect>
#include <cmath>

namespace QuitFigures {
namespace {

// The box of the white symbol on the disc (blue is 0 on the disc, full in the symbol).
QRectF symbolInk(const QImage& image) {
  QRect box;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qBlue(image.pixel(x, y)) > 128) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

TEST(CoinImageTest, IsDrawnAtThePixelSizeOfItsPlace) {
  const auto coin = CoinImage::coinImage("$", 46, 3);
  ASSERT_TRUE(coin);
  EXPECT_EQ(coin->size(), QSize(138, 138));
  EXPECT_EQ(coin->devicePixelRatio(), 3.0);
  EXPECT_EQ(coin->deviceIndependentSize(), QSizeF(46, 46));
  // The disc's colour in the middle of its edge, clear in the corners.
  EXPECT_EQ(coin->pixelColor(69, 3), QColor(255, 210, 0));
  EXPECT_EQ(coin->pixelColor(0, 0).alpha(), 0);
  EXPECT_EQ(CoinImage::coinImage("$", 16, 2.5)->size(), QSize(40, 40));
}

TEST(CoinImageTest, NothingIsDrawnForNoPixelsTooManyOrABlankSymbol) {
  EXPECT_EQ(CoinImage::coinImage("$", 0.1, 3), std::nullopt);
  EXPECT_EQ(CoinImage::coinImage("$", -46, 3), std::nullopt);
  EXPECT_EQ(CoinImage::coinImage("$", std::nan(""), 3), std::nullopt);
  EXPECT_EQ(CoinImage::coinImage("$", 1e300, 3), std::nullopt);
  EXPECT_EQ(CoinImage::coinImage("", 46, 3), std::nullopt);
  EXPECT_EQ(CoinImage::coinImage("  ", 46, 3), std::nullopt);
}

TEST(CoinImageTest, SymbolsOfAnyWidthFitTheDisc) {
  constexpr int kPixels = 300;
  const QRectF wide = symbolInk(*CoinImage::coinImage("CHF", kPixels, 1));
  EXPECT_NEAR(wide.width(), 0.62 * kPixels, 3);
  const QRectF narrow = symbolInk(*CoinImage::coinImage("1", kPixels, 1));
  // Never enlarged past the font size 0.6 × the coin: a digit's ink is below that.
  EXPECT_LT(narrow.height(), 0.6 * kPixels);
  const QRectF tall = symbolInk(*CoinImage::coinImage("|", kPixels, 1));
  EXPECT_LE(tall.height(), 0.58 * kPixels + 2);
}

TEST(CoinImageTest, TheEuroSitsSlightlyLeftAndTheDollarInTheMiddle) {
  constexpr int kPixels = 400;
  EXPECT_NEAR(symbolInk(*CoinImage::coinImage("$", kPixels, 1)).center().x(), kPixels / 2.0, 1.5);
  EXPECT_NEAR(symbolInk(*CoinImage::coinImage("€", kPixels, 1)).center().x(),
              kPixels / 2.0 - 0.015 * kPixels, 1.5);
  EXPECT_NEAR(symbolInk(*CoinImage::coinImage("€", kPixels, 1)).center().y(), kPixels / 2.0, 1.5);
}

}  // namespace
}  // namespace QuitFigures
