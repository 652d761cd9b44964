#include "quitter/usecase/home/svg_picture_cache.h"

#include <QSvgRenderer>

#include "common/widget/app_svg.h"
#include "common/widget/picture_info.h"

QSvgRenderer* SvgPictureCache::get(const QString& asset) {
  auto found = m_renderers.find(asset);
  if (found == m_renderers.end()) {
    std::shared_ptr<QSvgRenderer> loaded;
    try {
      loaded = PictureInfo::fromVecAsset(AppSvg::vecAssetPath(asset)).renderer;
    } catch (const std::exception&) {
      loaded = std::make_shared<QSvgRenderer>();
    }
    found = m_renderers.emplace(asset, std::move(loaded)).first;
  }
  return found->second.get();
}
