#include "quitter/usecase/settings/quit_data/update_quit_data_use_case.h"

#include "common/infrastructure/native/native_platform_notifier.h"
#include "platform/service_registry.h"
#include "quitter/data/current_quitter.h"
#include "quitter/data/quitter.h"
#include "quitter/data/quitter_database.h"
#include "quitter/notifications/notifications_scheduler.h"

QCoro::Task<> UpdateQuitDataUseCase::launch(Quitter quitter) const {
  if (currentQuitter() == quitter) co_return;
  co_await QuitterDatabase().saveQuitter(quitter);
  co_await getIt<NotificationsScheduler>()->scheduleNotifications();
  co_await NativePlatformNotifier().notifyQuitterUpdate();
}
