#pragma once

#include <QCoro/QCoroTask>
#include <QCache>
#include <QImage>
#include <QObject>
#include <QUrl>
#include <chrono>
#include <memory>
#include <stdexcept>

class QNetworkAccessManager;
class QNetworkDiskCache;

// The downloaded-image cache: pictures fetched over https or http, kept on disk under the app's
// home (and decoded in memory) so a picture is downloaded once and shown at once afterwards.
// Other schemes are refused: a remote address never reaches local files.
class CacheManager : public QObject {
  Q_OBJECT
 public:
  static constexpr std::chrono::hours kStalePeriod{24 * 30};

  // `folder` empty: "image_cache" under the app's home.
  explicit CacheManager(const QString& folder = {}, QObject* parent = nullptr);
  ~CacheManager() override;

  // The registry's manager when the app registered one, else one for the whole process.
  static std::shared_ptr<CacheManager> defaultManager();

  // The picture at `url`; throws ImageLoadError when it cannot be had or decoded.
  QCoro::Task<QImage> getImage(QUrl url);

 private:
  std::optional<QImage> fromDisk(const QUrl& url);
  void storeOnDisk(const QUrl& url, const QByteArray& bytes);
  void remember(const QUrl& url, const QImage& image);

  QNetworkAccessManager* m_network;
  QNetworkDiskCache* m_disk;
  QCache<QUrl, QImage> m_memory;  // cost in KiB
};

class ImageLoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
