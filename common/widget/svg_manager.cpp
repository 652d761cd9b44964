/*
 * Loads SVG assets and paints them into PNG bytes. Rendering goes from the asset to a PictureInfo,
 * onto a white raster image and through the PNG encoder; precaching stops after the bytes are
 * loaded. A failed precache is only logged, whereas a failed render reaches the caller as an
 * exception.
 */
#include "common/widget/svg_manager.h"

#include <QDebug>
#include <QImage>
#include <QPainter>
#include <stdexcept>

#include "common/common_log.h"
#include "common/utils/opaque_png_encoder.h"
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

QByteArray SvgManager::renderPictureToPng(const PictureInfo& picture,
                                          const QMap<QByteArray, QByteArray>& texts) {
  // Opaque on white: no alpha channel to write.
  QImage image(kPngWidth, kPngHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    // The inner block ends the painter before the image is read for encoding.
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    picture.paintContained(painter, QSizeF(kPngWidth, kPngHeight));
  }
  // Dozens of pictures are written after the first home: the fast encoder keeps that short.
  const QByteArray png = OpaquePngEncoder::encode(image, texts);
  // Empty output counts as failure; throwing keeps callers from taking empty bytes for a picture.
  if (png.isEmpty()) {
    throw std::runtime_error("The picture could not be encoded as PNG");
  }
  return png;
}
