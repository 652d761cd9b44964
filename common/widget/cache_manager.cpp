#include "common/widget/cache_manager.h"

#include <QBuffer>
#include <QCoroSignal>
#include <QDateTime>
#include <QDir>
#include <QFutureWatcher>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPromise>
#include <exception>

#include "platform/app_paths.h"
#include "platform/bounded_network_reply.h"
#include "platform/service_registry.h"
#include "platform/time_provider.h"

namespace {
// Addresses that failed, remembered so as not to ask for them again; the oldest go first.
constexpr int kRememberedPictureFailures = 1000;
// The most a decoded picture may take, 4096 × 4096 pixels of four bytes: a few compressed
// bytes may claim a picture of gigabytes.
constexpr int kMaxDecodedPictureMegabytes = 64;

QImage decodePicture(const QByteArray& bytes) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  reader.setAllocationLimit(kMaxDecodedPictureMegabytes);
  return reader.read();
}
}  // namespace

CacheManager::CacheManager(const QString& folder, Limits limits,
                           std::shared_ptr<TimeProvider> clock, QObject* parent)
    : QObject(parent),
      m_limits(limits),
      m_clock(clock ? std::move(clock) : std::make_shared<TimeProvider>()),
      m_network(new QNetworkAccessManager(this)),
      m_disk(new QNetworkDiskCache(this)),
      m_memory(100 * 1024),
      m_failures(kRememberedPictureFailures) {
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
  QImage image = decodePicture(device->readAll());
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

QDateTime CacheManager::now() const { return m_clock->now(); }

std::optional<QImage> CacheManager::cached(const QUrl& url) {
  if (const QImage* image = m_memory.object(url)) return *image;
  std::optional<QImage> image = fromDisk(url);
  if (image) remember(url, *image);
  return image;
}

bool CacheManager::failedRecently(const QUrl& url) const {
  const QDateTime* until = m_failures.object(url);
  return until && *until > now();
}

QCoro::Task<QImage> CacheManager::getImage(QUrl url) {
  const QString scheme = url.scheme().toLower();
  if (!url.isValid() || (scheme != "https" && scheme != "http")) {
    throw ImageLoadError("Only https and http pictures can be loaded: " +
                         url.toDisplayString().toStdString());
  }
  QPointer<CacheManager> self = this;
  // One download per picture: the others asking for it meanwhile wait for its end, each through
  // a watcher of its own. (A signal shared by every download would do, but QCoro hears a signal
  // through a queued call: two downloads ending in one turn resumed a waiter twice.)
  while (m_downloading.contains(url)) {
    QFutureWatcher<void> watcher;
    watcher.setFuture(m_downloading.value(url));
    if (!watcher.isFinished()) co_await qCoro(&watcher, &QFutureWatcherBase::finished);
    if (!self) throw ImageLoadError("The image cache went away");
  }
  if (std::optional<QImage> image = cached(url)) co_return *image;
  if (failedRecently(url)) throw ImageLoadError("The picture failed a moment ago");

  QPromise<void> ended;
  ended.start();
  m_downloading.insert(url, ended.future());
  std::exception_ptr failure;
  QImage image;
  try {
    image = co_await download(url);
  } catch (...) {
    failure = std::current_exception();
  }
  if (!self) throw ImageLoadError("The image cache went away");
  m_downloading.remove(url);
  if (failure) {
    m_failures.insert(url, new QDateTime(now().addMSecs(m_limits.retryAfter.count())));
  }
  ended.finish();
  if (failure) std::rethrow_exception(failure);
  co_return image;
}

QCoro::Task<QImage> CacheManager::download(QUrl url) {
  QNetworkRequest request(url);
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                       QNetworkRequest::AlwaysNetwork);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::NoLessSafeRedirectPolicy);
  request.setTransferTimeout(static_cast<int>(m_limits.stall.count()));
  QPointer<CacheManager> self = this;
  const std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> reply(
      m_network->get(request), [](QNetworkReply* done) { done->deleteLater(); });
  const BoundedReplyEnd end =
      co_await awaitBoundedReply(reply.get(), m_limits.maxBytes, m_limits.deadline);
  if (!self) throw ImageLoadError("The image cache went away");
  if (end == BoundedReplyEnd::tooLarge) throw ImageLoadError("The picture is larger than its bound");
  if (end == BoundedReplyEnd::timedOut) throw ImageLoadError("The picture took too long");
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299) {
    throw ImageLoadError("Picture download failed (" + std::to_string(status) + "): " +
                         reply->errorString().toStdString());
  }
  const QByteArray bytes = reply->read(m_limits.maxBytes);
  const QImage image = decodePicture(bytes);
  if (image.isNull()) throw ImageLoadError("The download is no picture");
  storeOnDisk(url, bytes);
  remember(url, image);
  co_return image;
}

#include "moc_cache_manager.cpp"
