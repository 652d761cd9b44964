#include "common/widget/picture_info.h"

#include <QPainter>
#include <QSvgRenderer>
#include <stdexcept>

#include "common/widget/app_svg.h"
#include "common/widget/box_fit.h"
#include "common/widget/cached_asset_bytes_loader.h"

PictureInfo PictureInfo::fromBytes(const QByteArray& bytes) {
  auto renderer = std::make_shared<QSvgRenderer>(bytes);
  if (!renderer->isValid()) throw std::invalid_argument("Not a vector picture");
  return PictureInfo{renderer, QSizeF(renderer->defaultSize())};
}

PictureInfo PictureInfo::fromVecAsset(const QString& vecAssetPath) {
  return fromBytes(CachedAssetBytesLoader(vecAssetPath).loadBytesNow());
}

void PictureInfo::paintContained(QPainter& painter, const QSizeF& area) const {
  if (!renderer || size.isEmpty() || area.isEmpty()) return;
  renderer->render(&painter, fittedRect(BoxFit::contain, size, QRectF(QPointF(0, 0), area)));
}

QCoro::Task<PictureInfo> loadSvgPictureInfo(const QString& asset) {
  const QByteArray bytes = co_await CachedAssetBytesLoader(AppSvg::vecAssetPath(asset)).loadBytes();
  co_return PictureInfo::fromBytes(bytes);
}
