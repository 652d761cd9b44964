#include "quitter/usecase/its_quit_time/setup_its_quit_time.h"

#include "platform/service_registry.h"
#include "quitter/notifications/notifications_scheduler.h"
#include "quitter/usecase/its_quit_time/its_quit_time_notification_scheduler.h"

void setupItsQuitTime() {
  getIt<NotificationsScheduler>()->registerKind(
      {QStringLiteral("itsQuitTime"), NotificationsScheduler::kItsQuitTimePosition,
       [](QWidget* homeScreen) -> QCoro::Task<> {
         ItsQuitTimeNotificationScheduler scheduler(homeScreen);
         co_await scheduler.scheduleNotification();
       }});
}
