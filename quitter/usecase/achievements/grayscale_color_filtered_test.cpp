#include "quitter/usecase/achievements/grayscale_color_filtered.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

QWidget* filledWith(const QColor& color) {
  auto* child = new QWidget;
  child->setFixedSize(20, 20);
  QPalette palette = child->palette();
  palette.setColor(QPalette::Window, color);
  child->setPalette(palette);
  child->setAutoFillBackground(true);
  return child;
}

QColor centreOf(QWidget& widget) {
  const QImage image = widget.grab().toImage();
  return image.pixelColor(image.width() / 2, image.height() / 2);
}

TEST(GrayscaleColorFilteredTest, ALockedChildIsDrawnInLuminanceGrey) {
  const struct {
    QColor colour;
    int grey;
  } cases[] = {
      {QColor(255, 0, 0), 54},
      {QColor(0, 255, 0), 182},
      {QColor(0, 0, 255), 18},
      {QColor(200, 100, 50), 118},
  };
  for (const auto& c : cases) {
    GrayscaleColorFiltered filtered(filledWith(c.colour), true);
    filtered.resize(20, 20);
    const QColor drawn = centreOf(filtered);
    EXPECT_NEAR(drawn.red(), c.grey, 1) << c.colour.name().toStdString();
    EXPECT_EQ(drawn.red(), drawn.green());
    EXPECT_EQ(drawn.green(), drawn.blue());

    filtered.setGrayscale(false);
    EXPECT_EQ(centreOf(filtered), c.colour) << c.colour.name().toStdString();
  }
}

}  // namespace
