#include "common/utils/opaque_png_encoder.h"

#include <gtest/gtest.h>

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

TEST(OpaquePngEncoderTest, ANullImageGivesNothing) {
  EXPECT_TRUE(OpaquePngEncoder::encode(QImage()).isEmpty());
}

}  // namespace
