#include "quitter/notifications/notification_initializer.h"

#include <QtDebug>

#include "platform/local_notification_centre.h"
#include "quitter/notifications/notifications_log.h"
#include "quitter/notifications/select_notification_subject.h"

NotificationInitializer::NotificationInitializer(std::shared_ptr<LocalNotificationCentre> centre,
                                                 std::shared_ptr<SelectNotificationSubject> taps)
    : m_centre(std::move(centre)), m_taps(std::move(taps)) {}

QCoro::Task<> NotificationInitializer::init() {
  // Named: g++ 12 destroys a callback built inside the co_await operand twice, and the
  // subject's last reference with it.
  LocalNotificationCentre::TapCallback onTap = [taps = m_taps](const NotificationResponse& response) {
    onDidReceiveNotificationResponse(*taps, response);
  };
  QCoro::Task<bool> initializing = m_centre->initialize(std::move(onTap));
  const bool ready = co_await std::move(initializing);
  if (!ready) qCWarning(lcNotifications) << "The local notification centre is not available";
}

void NotificationInitializer::onDidReceiveNotificationResponse(
    SelectNotificationSubject& taps, const NotificationResponse& response) {
  if (response.payload) taps.add(*response.payload);
}
