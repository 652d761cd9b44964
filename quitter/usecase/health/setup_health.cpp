#include "quitter/usecase/health/setup_health.h"

#include "platform/service_registry.h"
#include "quitter/notifications/notifications_scheduler.h"
#include "quitter/usecase/health/health_notification_scheduler.h"

void setupHealth() {
  getIt<NotificationsScheduler>()->registerKind(
      {QStringLiteral("health"), NotificationsScheduler::kHealthPosition,
       [](QWidget* homeScreen) -> QCoro::Task<> {
         HealthNotificationScheduler scheduler(homeScreen);
         co_await scheduler.scheduleNotifications();
       }});
}
