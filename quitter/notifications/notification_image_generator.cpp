#include "quitter/notifications/notification_image_generator.h"

#include <QFileInfo>
#include <exception>

#include "common/infrastructure/disk/file_manager.h"
#include "common/widget/svg_manager.h"

namespace {

QString notificationImageFileName(const QString& id) { return id + "-notification.png"; }

// Runs a task to its end and hands back what it threw, so that side-by-side tasks all end
// before a failure is passed on.
QCoro::Task<std::exception_ptr> notificationImageFailureOf(QCoro::Task<> task) {
  try {
    co_await std::move(task);
  } catch (...) {
    co_return std::current_exception();
  }
  co_return nullptr;
}

}  // namespace

void NotificationImageGenerator::registerSource(NotificationImageSource source) {
  m_sources.push_back(std::move(source));
}

QCoro::Task<> NotificationImageGenerator::generateAll() {
  std::vector<QCoro::Task<std::exception_ptr>> running;
  for (const NotificationImageSource& source : m_sources) {
    running.push_back(notificationImageFailureOf(generateSource(source)));
  }
  std::exception_ptr firstFailure;
  for (auto& task : running) {
    std::exception_ptr failure = co_await std::move(task);
    if (failure && !firstFailure) firstFailure = failure;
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
