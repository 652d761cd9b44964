#include "quitter/notifications/notification_image_check.h"

#include <exception>

#include "quitter/crash_reporting/crashlytics_manager.h"
#include "quitter/notifications/notification_image_generator.h"
#include "quitter/notifications/notifications_log.h"

QCoro::Task<std::optional<QString>> checkedNotificationImage(
    NotificationImageGenerator& images, QString id, QString asset, QString error,
    std::function<QString(const QString& path, const QFileInfo& file)> describe) {
  try {
    // Named: g++ 12 destroys a braced temporary inside the awaited call twice.
    const NotificationImage image{id, asset};
    co_await images.generateNotificationImage(image);
  } catch (const std::exception& failure) {
    // A picture is no reason to miss the notification: the check below records it.
    qCWarning(lcNotifications) << "Notification picture not rendered:" << id << failure.what();
  }
  const QString path = co_await images.getPathFor(id);
  const QFileInfo file(path);
  if (file.isFile() && file.size() > 0) co_return path;
  CrashlyticsManager().recordError(error, describe(path, file));
  co_return std::nullopt;
}
