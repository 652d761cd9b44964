#include "quitter/notifications/launch_notification.h"

#include <QtDebug>
#include <exception>
#include <stdexcept>

#include "platform/detached_task.h"
#include "platform/local_notification_centre.h"
#include "quitter/notifications/notifications_log.h"
#include "quitter/notifications/opened_notifications_database.h"
#include "quitter/notifications/payload_json_mapper.h"

QCoro::Task<std::optional<Payload>> LaunchNotification::launchPayload(
    LocalNotificationCentre& centre, std::shared_ptr<OpenedNotificationsDatabase> opened) {
  try {
    const NotificationAppLaunchDetails details = co_await centre.getNotificationAppLaunchDetails();
    if (!details.didNotificationLaunchApp) co_return std::nullopt;
    if (!details.payload) throw std::invalid_argument("The tapped notification has no payload");
    Payload payload = PayloadJsonMapper::fromJson(*details.payload);
    // The store outlives the count: the coroutine keeps its own reference.
    runDetached([](std::shared_ptr<OpenedNotificationsDatabase> database) -> QCoro::Task<> {
      co_await database->addNotificationOpened();
    }(std::move(opened)), "Counting an opened notification failed");
    co_return payload;
  } catch (const std::exception& error) {
    qCWarning(lcNotifications) << "The launch notification is ignored:" << error.what();
  }
  co_return std::nullopt;
}
