#include "common/utils/opaque_png_encoder.h"

#include <png.h>

#include <algorithm>

namespace {

void appendToBuffer(png_structp png, png_bytep data, png_size_t length) {
  static_cast<QByteArray*>(png_get_io_ptr(png))
      ->append(reinterpret_cast<const char*>(data), qsizetype(length));
}

void flushNothing(png_structp) {}

constexpr int kPngBandRows = 32;

}  // namespace

QByteArray OpaquePngEncoder::encode(const QImage& image, const QMap<QByteArray, QByteArray>& texts) {
  if (image.isNull()) return {};
  QByteArray out;
  // Converted a band of rows at a time: a converted copy of the whole picture would take as much
  // memory as the picture again (a screenshot's peak).
  QImage band;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return {};
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return {};
  }
  // libpng reports its errors by a long jump back here.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return {};
  }
  png_set_write_fn(png, &out, appendToBuffer, flushNothing);
  png_set_IHDR(png, info, png_uint_32(image.width()), png_uint_32(image.height()), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(png, 1);
  // libpng copies the texts when they are set.
  for (auto it = texts.constBegin(); it != texts.constEnd(); ++it) {
    png_text text{};
    text.compression = PNG_TEXT_COMPRESSION_NONE;
    text.key = const_cast<char*>(it.key().constData());
    text.text = const_cast<char*>(it.value().constData());
    text.text_length = size_t(it.value().size());
    png_set_text(png, info, &text, 1);
  }
  png_write_info(png, info);
  for (int top = 0; top < image.height(); top += kPngBandRows) {
    band = image.copy(0, top, image.width(), std::min(kPngBandRows, image.height() - top))
               .convertToFormat(QImage::Format_RGB888);
    for (int y = 0; y < band.height(); ++y) png_write_row(png, band.constScanLine(y));
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return out;
}
