#pragma once

#include <QByteArray>
#include <QImage>
#include <QMap>

// PNG for pictures the app makes of itself (notification pictures, screenshots), written fast:
// no alpha channel, no per-row filter search and zlib's fastest level. Through QImage's writer,
// libpng tries every filter on every row, which costs far more than the compression itself.
class OpaquePngEncoder {
 public:
  // The image as an 8-bit RGB PNG; alpha is dropped. `texts` go in as Latin-1 text chunks ahead
  // of the pixels (QImageReader::text reads them without decoding the picture). Empty when it
  // cannot be encoded.
  static QByteArray encode(const QImage& image, const QMap<QByteArray, QByteArray>& texts = {});
};
