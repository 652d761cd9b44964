#pragma once

#include <QCoro/QCoroTask>
#include <QCache>
#include <QDateTime>
#include <QFuture>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QUrl>
#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>

class QNetworkAccessManager;
class QNetworkDiskCache;
class TimeProvider;

// Bounds of the picture downloads of a CacheManager.
struct CacheManagerLimits {
  // Many times any avatar or preview the app shows; a bigger picture is not read.
  qint64 maxBytes = 5 * 1024 * 1024;
  // A download in which nothing moves for this long is given up...
  std::chrono::milliseconds stall = std::chrono::seconds(15);
  // ...and so is one not done by then, however its bytes trickle in.
  std::chrono::milliseconds deadline = std::chrono::seconds(30);
  // How long a picture that could not be had is not asked for again.
  std::chrono::milliseconds retryAfter = std::chrono::minutes(5);
};

// The downloaded-image cache: pictures fetched over https or http, kept on disk under the app's
// home (and decoded in memory) so a picture is downloaded once and shown at once afterwards.
// Other schemes are refused: a remote address never reaches local files. A download is bound
// in size and time, shared by everyone who asks for its picture meanwhile, and a picture that
// could not be had is not asked for again for a while: its callers show their default picture.
class CacheManager : public QObject {
  Q_OBJECT
 public:
  static constexpr std::chrono::hours kStalePeriod{24 * 30};

  using Limits = CacheManagerLimits;

  // `folder` empty: "image_cache" under the app's home. `clock` none: the real one.
  explicit CacheManager(const QString& folder = {}, Limits limits = {},
                        std::shared_ptr<TimeProvider> clock = {}, QObject* parent = nullptr);
  ~CacheManager() override;

  // The registry's manager when the app registered one, else one for the whole process.
  static std::shared_ptr<CacheManager> defaultManager();

  // The picture at `url`; throws ImageLoadError when it cannot be had or decoded.
  QCoro::Task<QImage> getImage(QUrl url);

 private:
  // The picture from memory or disk, none when it is not there.
  std::optional<QImage> cached(const QUrl& url);
  std::optional<QImage> fromDisk(const QUrl& url);
  QCoro::Task<QImage> download(QUrl url);
  void storeOnDisk(const QUrl& url, const QByteArray& bytes);
  void remember(const QUrl& url, const QImage& image);
  bool failedRecently(const QUrl& url) const;
  QDateTime now() const;

  Limits m_limits;
  std::shared_ptr<TimeProvider> m_clock;
  QNetworkAccessManager* m_network;
  QNetworkDiskCache* m_disk;
  QCache<QUrl, QImage> m_memory;  // cost in KiB
  // Until when an address that failed is not asked for again; the oldest are forgotten first.
  QCache<QUrl, QDateTime> m_failures;
  // The downloads under way, each finishing when it ends, whatever its outcome.
  QHash<QUrl, QFuture<void>> m_downloading;
};

class ImageLoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
