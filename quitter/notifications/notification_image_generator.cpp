#include "quitter/notifications/notification_image_generator.h"

#include <QCoro/QCoroSignal>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QImageReader>
#include <QSaveFile>
#include <QtConcurrent/QtConcurrentRun>
#include <exception>
#include <optional>
#include <stdexcept>

#include "common/assets/common_assets.h"
#include "common/infrastructure/disk/file_manager.h"
#include "common/widget/app_svg.h"
#include "common/widget/cached_asset_bytes_loader.h"
#include "common/widget/picture_info.h"
#include "common/widget/svg_manager.h"

namespace {

QString notificationImageFileName(const QString& id) { return id + "-notification.png"; }

// The text chunk that names what a picture was drawn from.
const QByteArray kNotificationImageSourceKey = "Source";
// Our own assets are a few kilobytes; more is no asset of ours.
constexpr qint64 kNotificationAssetMaxBytes = 4 * 1024 * 1024;

// What a picture drawn from `asset` says it was drawn from: the asset's digest and the size.
QByteArray notificationImageSource(const QByteArray& asset) {
  QCryptographicHash hash(QCryptographicHash::Md5);
  hash.addData(asset);
  hash.addData(QByteArray::number(SvgManager::kPngWidth) + "x" +
               QByteArray::number(SvgManager::kPngHeight));
  return hash.result().toHex();
}

// On a worker: the picture is drawn and written unless its file is current. Why it failed, or
// nothing.
std::optional<QString> drawNotificationImageIfStale(const QString& resource, const QString& path) {
  QFile asset(resource);
  if (!asset.open(QIODevice::ReadOnly)) return "Unable to load asset: " + resource;
  const QByteArray bytes = asset.read(kNotificationAssetMaxBytes + 1);
  if (bytes.size() > kNotificationAssetMaxBytes) return "Asset too large: " + resource;
  const QByteArray source = notificationImageSource(bytes);
  const QFileInfo file(path);
  if (file.isFile() && file.size() > 0) {
    const QString drawnFrom = QImageReader(path).text(kNotificationImageSourceKey);
    if (drawnFrom.isEmpty() || drawnFrom == QLatin1String(source)) return std::nullopt;
  }
  QByteArray png;
  try {
    png = SvgManager::renderPictureToPng(PictureInfo::fromBytes(bytes),
                                         {{kNotificationImageSourceKey, source}});
  } catch (const std::exception& failure) {
    return resource + ": " + QString::fromUtf8(failure.what());
  }
  QSaveFile out(path);
  if (!out.open(QIODevice::WriteOnly) || out.write(png) != png.size() || !out.commit()) {
    return "cannot write " + path;
  }
  return std::nullopt;
}

}  // namespace

void NotificationImageGenerator::registerSource(NotificationImageSource source) {
  m_sources.push_back(std::move(source));
}

QCoro::Task<> NotificationImageGenerator::generateAll() {
  // Every source is started before the first is awaited, and each is awaited to its end, so
  // that a failure is passed on only once all have ended.
  std::vector<QCoro::Task<>> running;
  for (const NotificationImageSource& source : m_sources) {
    running.push_back(generateSource(source));
  }
  std::exception_ptr firstFailure;
  for (QCoro::Task<>& task : running) {
    try {
      co_await std::move(task);
    } catch (...) {
      if (!firstFailure) firstFailure = std::current_exception();
    }
  }
  if (firstFailure) std::rethrow_exception(firstFailure);
}

QCoro::Task<> NotificationImageGenerator::generateSource(NotificationImageSource source) {
  QList<Drawing> drawings;
  for (const NotificationImage& image : source.images()) {
    drawings << co_await drawingOf(image);
  }
  co_await drawOnWorker(std::move(drawings));
}

QCoro::Task<> NotificationImageGenerator::generateNotificationImage(NotificationImage image) {
  QList<Drawing> drawings;
  drawings << co_await drawingOf(std::move(image));
  co_await drawOnWorker(std::move(drawings));
}

QCoro::Task<NotificationImageGenerator::Drawing> NotificationImageGenerator::drawingOf(
    NotificationImage image) const {
  const QString path = co_await getPathFor(image.id);
  co_return Drawing{CachedAssetBytesLoader(AppSvg::vecAssetPath(image.asset)).cacheKey(), path};
}

QCoro::Task<> NotificationImageGenerator::drawOnWorker(QList<Drawing> drawings) {
  // The common assets' resources are registered here, on the UI thread, before a worker reads.
  initCommonAssets();
  QFuture<std::optional<QString>> drawing = QtConcurrent::run([drawings] {
    for (const Drawing& picture : drawings) {
      if (auto failure = drawNotificationImageIfStale(picture.resource, picture.path)) {
        return failure;
      }
    }
    return std::optional<QString>();
  });
  // Heard once through a watcher of our own: QCoro's await of a future can resume twice.
  QFutureWatcher<std::optional<QString>> watcher;
  watcher.setFuture(drawing);
  if (!watcher.isFinished()) co_await qCoro(&watcher, &QFutureWatcherBase::finished);
  if (const std::optional<QString> failure = drawing.result()) {
    throw std::runtime_error(failure->toStdString());
  }
}

QCoro::Task<bool> NotificationImageGenerator::imageExists(QString id) const {
  const QFileInfo file(co_await getPathFor(id));
  co_return file.isFile() && file.size() > 0;
}

QCoro::Task<QString> NotificationImageGenerator::getPathFor(QString id) const {
  co_return co_await FileManager().loadFileFromDocumentsDirectory(notificationImageFileName(id));
}
