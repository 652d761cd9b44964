/*
 * Fetches a picture through the given cache manager, or the default one, and stamps the scale on
 * the result.
 */
#include "common/widget/app_cached_network_image_provider.h"

#include "common/widget/cache_manager.h"

AppCachedNetworkImageProvider::AppCachedNetworkImageProvider(
    QUrl url, std::shared_ptr<CacheManager> cacheManager, double scale)
    : m_url(std::move(url)),
      m_cacheManager(cacheManager ? std::move(cacheManager) : CacheManager::defaultManager()),
      m_scale(scale) {}

QCoro::Task<QImage> AppCachedNetworkImageProvider::load() const {
  // The manager outlives the load even when the provider does not.
  auto manager = m_cacheManager;
  // Copied before the wait for the same reason: members cannot be read afterwards if the provider
  // is gone.
  const double scale = m_scale;
  QImage image = co_await manager->getImage(m_url);
  // At scale 2, a picture 200 pixels wide measures 100 in layout units.
  image.setDevicePixelRatio(scale);
  co_return image;
}
