/*
 * Paints logos from a store of pictures that the logo widgets share through the ServiceRegistry.
 * load() fills the store ahead of time, and a widget keeps just its asset name and looks the
 * picture up at each paint.
 */
#include "quitter/share/shared_image_logo.h"

#include <QHash>
#include <QPainter>

#include "common/widget/app_svg.h"
#include "common/widget/picture_info.h"
#include "platform/service_registry.h"
#include "quitter/share/share_assets.h"

namespace {
// The logos loaded ahead, kept for the rest of the run (of this registry).
struct SharedImageLogoPictures {
  QHash<QString, PictureInfo> pictures;
};

std::shared_ptr<SharedImageLogoPictures> sharedImageLogoPictures() {
  return ServiceRegistry::instance().getOrRegister<SharedImageLogoPictures>();
}
}  // namespace

SharedImageLogo::SharedImageLogo(const QString& asset, QWidget* parent) : QWidget(parent) {
  setFixedSize(kWidth, kHeight);
  setObjectName("shared_image_logo");
  // paintEvent reads the asset name back from this property, so both must use the same key.
  setProperty("asset", asset);
}

QCoro::Task<> SharedImageLogo::load(const QString& asset) {
  if (isLoaded(asset)) co_return;
  initShareAssets();
  const PictureInfo picture = co_await loadSvgPictureInfo(asset);
  // Stored only once loading has succeeded, so isLoaded() stays false while a load is running or
  // after it has thrown.
  sharedImageLogoPictures()->pictures.insert(asset, picture);
}

bool SharedImageLogo::isLoaded(const QString& asset) {
  return sharedImageLogoPictures()->pictures.contains(asset);
}

void SharedImageLogo::paintEvent(QPaintEvent*) {
  // Holding the shared pointer keeps the store, and the iterator into it, valid while painting.
  const auto pictures = sharedImageLogoPictures();
  const auto it = pictures->pictures.constFind(property("asset").toString());
  if (it == pictures->pictures.constEnd()) return;
  QPainter painter(this);
  it->paintContained(painter, QSizeF(size()));
}

#include "moc_shared_image_logo.cpp"
