#include "quitter/notifications/notification_initializer.h"

#include <QtDebug>

#include "platform/local_notification_centre.h"
#include "quitter/notifications/notifications_log.h"
#include "quitter/notifications/select_notification_subject.h"

NotificationInitializer::NotificationInitializer(std::shared_ptr<LocalNotificationCentre> centre,
                                                 std::shared_ptr<SelectNotificationSubject> taps)
    : m_centre(std::move(centre)), m_taps(std::move(taps)) {}

QCoro::Task<> NotificationInitializer::init() {
  const bool ready = co_await m_centre->initialize(
      [taps = m_taps](const NotificationResponse& response) {
        onDidReceiveNotificationResponse(*taps, response);
      });
  if (!ready) qCWarning(lcNotifications) << "The local notification centre is not available";
}

void NotificationInitializer::onDidReceiveNotificationResponse(
    SelectNotificationSubject& taps, const NotificationResponse& response) {
  if (response.payload) taps.add(*response.payload);
}
