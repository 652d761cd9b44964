#include "common/widget/cache_manager.h"

#include <QCoroNetworkReply>
#include <QDateTime>
#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QNetworkRequest>

#include "platform/app_paths.h"
#include "platform/service_registry.h"

CacheManager::CacheManager(const QString& folder, QObject* parent)
    : QObject(parent),
      m_network(new QNetworkAccessManager(this)),
      m_disk(new QNetworkDiskCache(this)),
      m_memory(100 * 1024) {
  const QString path = folder.isEmpty() ? QDir(AppPaths::home()).filePath("image_cache") : folder;
  m_disk->setCacheDirectory(path);
}

CacheManager::~CacheManager() = default;

namespace {
// The manager used while none is registered; it goes with a registry reset.
struct UnregisteredCacheManager {
  std::shared_ptr<CacheManager> manager = std::make_shared<CacheManager>();
};
}  // namespace

std::shared_ptr<CacheManager> CacheManager::defaultManager() {
  auto& registry = ServiceRegistry::instance();
  if (registry.isRegistered<CacheManager>()) return registry.get<CacheManager>();
  return registry.getOrRegister<UnregisteredCacheManager>()->manager;
}

std::optional<QImage> CacheManager::fromDisk(const QUrl& url) {
  const QNetworkCacheMetaData meta = m_disk->metaData(url);
  if (!meta.isValid()) return std::nullopt;
  if (meta.expirationDate() <= QDateTime::currentDateTimeUtc()) {
    m_disk->remove(url);
    return std::nullopt;
  }
  std::unique_ptr<QIODevice> device(m_disk->data(url));
  if (!device) return std::nullopt;
  QImage image = QImage::fromData(device->readAll());
  if (image.isNull()) {
    m_disk->remove(url);
    return std::nullopt;
  }
  return image;
}

void CacheManager::remember(const QUrl& url, const QImage& image) {
  m_memory.insert(url, new QImage(image), static_cast<int>(image.sizeInBytes() / 1024) + 1);
}

void CacheManager::storeOnDisk(const QUrl& url, const QByteArray& bytes) {
  const QDateTime now = QDateTime::currentDateTimeUtc();
  QNetworkCacheMetaData meta;
  meta.setUrl(url);
  meta.setSaveToDisk(true);
  meta.setLastModified(now);
  meta.setExpirationDate(now.addSecs(std::chrono::seconds(kStalePeriod).count()));
  if (QIODevice* device = m_disk->prepare(meta)) {
    device->write(bytes);
    m_disk->insert(device);
  }
}

QCoro::Task<QImage> CacheManager::getImage(QUrl url) {
  const QString scheme = url.scheme().toLower();
  if (!url.isValid() || (scheme != "https" && scheme != "http")) {
    throw ImageLoadError("Only https and http pictures can be loaded: " +
                         url.toDisplayString().toStdString());
  }
  if (const QImage* cached = m_memory.object(url)) co_return *cached;
  if (auto image = fromDisk(url)) {
    remember(url, *image);
    co_return *image;
  }

  QNetworkRequest request(url);
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                       QNetworkRequest::AlwaysNetwork);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::NoLessSafeRedirectPolicy);
  QPointer<CacheManager> self = this;
  std::unique_ptr<QNetworkReply> reply(m_network->get(request));
  co_await reply.get();
  if (!self) throw ImageLoadError("The image cache went away");
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299) {
    throw ImageLoadError("Picture download failed (" + std::to_string(status) + "): " +
                         reply->errorString().toStdString());
  }
  const QByteArray bytes = reply->readAll();
  const QImage image = QImage::fromData(bytes);
  if (image.isNull()) throw ImageLoadError("The download is no picture");
  storeOnDisk(url, bytes);
  remember(url, image);
  co_return image;
}

#include "moc_cache_manager.cpp"
