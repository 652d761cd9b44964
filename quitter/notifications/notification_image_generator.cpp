#include "quitter/notifications/notification_image_generator.h"

#include <QFileInfo>
#include <exception>

#include "common/infrastructure/disk/file_manager.h"
#include "common/widget/svg_manager.h"

namespace {

QString notificationImageFileName(const QString& id) { return id + "-notification.png"; }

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
  for (const NotificationImage& image : source.images()) {
    co_await generateNotificationImage(image);
  }
}

QCoro::Task<> NotificationImageGenerator::generateNotificationImage(NotificationImage image) {
  if (co_await imageExists(image.id)) co_return;
  SvgManager svgManager;
  const QByteArray png = co_await svgManager.renderToPng(image.asset);
  co_await FileManager().saveBytesAsDocumentsFile(png, notificationImageFileName(image.id));
}

QCoro::Task<bool> NotificationImageGenerator::imageExists(QString id) const {
  const QFileInfo file(co_await getPathFor(id));
  co_return file.isFile() && file.size() > 0;
}

QCoro::Task<QString> NotificationImageGenerator::getPathFor(QString id) const {
  co_return co_await FileManager().loadFileFromDocumentsDirectory(notificationImageFileName(id));
}
