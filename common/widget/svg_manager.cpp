#include "common/widget/svg_manager.h"

#include <QBuffer>
#include <QDebug>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <stdexcept>

#include "common/common_log.h"
#include "common/widget/app_svg.h"
#include "common/widget/cached_asset_bytes_loader.h"
#include "common/widget/picture_info.h"

QCoro::Task<> SvgManager::precachePicture(const QString& asset) {
  try {
    co_await CachedAssetBytesLoader(AppSvg::vecAssetPath(asset)).loadBytes();
  } catch (const std::exception& e) {
    qCDebug(lcWidget) << "SvgManager: could not precache" << asset << e.what();
  }
}

QCoro::Task<QByteArray> SvgManager::renderToPng(const QString& asset) {
  const PictureInfo picture = co_await loadSvgPictureInfo(asset);
  co_return renderPictureToPng(picture);
}

QByteArray SvgManager::renderPictureToPng(const PictureInfo& picture) {
  // Opaque on white: no alpha channel to write.
  QImage image(kPngWidth, kPngHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    picture.paintContained(painter, QSizeF(kPngWidth, kPngHeight));
  }
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  // Every image is written at the first home, on the UI thread: zlib's fastest level keeps
  // that short, and PNG keeps every pixel at any level.
  QImageWriter writer(&buffer, "png");
  writer.setCompression(1);
  if (!writer.write(image) || png.isEmpty()) {
    throw std::runtime_error("The picture could not be encoded as PNG");
  }
  return png;
}
