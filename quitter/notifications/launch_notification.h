#pragma once

#include <QCoro/QCoroTask>
#include <memory>
#include <optional>

#include "quitter/notifications/payload.h"

class LocalNotificationCentre;
class OpenedNotificationsDatabase;

// The notification whose tap started the app.
class LaunchNotification {
 public:
  // The payload of the tapped notification, none when the app was not started by a tap. A
  // start by a tap is counted once as an opened notification (not awaited). A payload that
  // cannot be read, or a centre that fails, is logged and gives none.
  static QCoro::Task<std::optional<Payload>> launchPayload(
      LocalNotificationCentre& centre, std::shared_ptr<OpenedNotificationsDatabase> opened);
};
