#include "quitter/widgets/image_precacher.h"

#include <QImageReader>
#include <QPixmapCache>
#include <QUrl>

#include "common/widget/cache_manager.h"
#include "quitter/widgets/quitter_widgets_log.h"

QCoro::Task<> ImagePrecacher::precacheImage(const QString& image, QWidget*) {
  const QUrl url(image);
  try {
    if (url.scheme() == QStringLiteral("https") || url.scheme() == QStringLiteral("http")) {
      co_await CacheManager::defaultManager()->getImage(url);
      co_return;
    }
    QPixmap pixmap;
    if (!QPixmapCache::find(image, &pixmap)) {
      if (!pixmap.load(image)) {
        qCWarning(lcQuitterWidgets) << "Could not precache the image" << image;
        co_return;
      }
      QPixmapCache::insert(image, pixmap);
    }
  } catch (const std::exception& e) {
    qCWarning(lcQuitterWidgets) << "Could not precache the image" << image << e.what();
  }
}
