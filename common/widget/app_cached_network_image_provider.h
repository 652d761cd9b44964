#pragma once

#include <QCoro/QCoroTask>
#include <QImage>
#include <QUrl>
#include <memory>

class CacheManager;

// A picture at an address, loaded through the downloaded-image cache.
class AppCachedNetworkImageProvider {
 public:
  // No cache manager: the app's default one.
  explicit AppCachedNetworkImageProvider(QUrl url, std::shared_ptr<CacheManager> cacheManager = {},
                                         double scale = 1.0);

  const QUrl& url() const { return m_url; }
  double scale() const { return m_scale; }
  // The picture at the provider's scale (its device pixel ratio); throws ImageLoadError.
  QCoro::Task<QImage> load() const;

 private:
  QUrl m_url;
  std::shared_ptr<CacheManager> m_cacheManager;
  double m_scale;
};
