#include "common/utils/opaque_png_encoder.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

namespace {

TEST(OpaquePngEncoderTest, DecodesToTheSamePixelsWithoutAlpha) {
  for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
    QImage picture(301, 157, format);
    picture.fill(Qt::white);
    {
      QPainter painter(&picture);
      painter.setRenderHint(QPainter::Antialiasing);
      painter.setBrush(QColor(200, 40, 90));
      painter.drawEllipse(QRectF(20.5, 10.5, 240, 130));
      painter.setPen(QColor(10, 120, 60));
      painter.drawText(picture.rect(), Qt::AlignCenter, "Velmora 10 days");
    }
    const QByteArray png = OpaquePngEncoder::encode(picture);
    ASSERT_TRUE(png.startsWith("\x89PNG"));
    // Still compressed: a picture of a few flat colours is a small part of its raw bytes.
    EXPECT_LT(png.size(), picture.width() * picture.height() * 3 / 8);
    const QImage decoded = QImage::fromData(png, "PNG");
    ASSERT_EQ(decoded.size(), picture.size());
    EXPECT_FALSE(decoded.hasAlphaChannel());
    EXPECT_EQ(decoded.convertToFormat(QImage::Format_RGB32),
              picture.convertToFormat(QImage::Format_RGB32));
  }
}

TEST(OpaquePngEncoderTest, TextsAreReadBackWithoutThePixels) {
  QImage picture(40, 20, QImage::Format_RGB32);
  picture.fill(Qt::blue);
  const QByteArray png =
      OpaquePngEncoder::encode(picture, {{"Source", "9f86d081884c7d65"}, {"Size", "40x20"}});
  QBuffer buffer;
  buffer.setData(png);
  QImageReader reader(&buffer, "png");
  EXPECT_EQ(reader.text("Source"), "9f86d081884c7d65");
  EXPECT_EQ(reader.text("Size"), "40x20");
  EXPECT_EQ(reader.text("Missing"), QString());
  EXPECT_EQ(reader.read().pixelColor(3, 3), QColor(Qt::blue));
}

TEST(OpaquePngEncoderTest, ANullImageGivesNothing) {
  EXPECT_TRUE(OpaquePngEncoder::encode(QImage()).isEmpty());
}

}  // namespace
