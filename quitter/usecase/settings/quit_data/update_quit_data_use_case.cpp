#include "quitter/usecase/settings/quit_data/update_quit_data_use_case.h"

#include <exception>

#include "common/infrastructure/native/native_platform_notifier.h"
#include "platform/service_registry.h"
#include "quitter/data/current_quitter.h"
#include "quitter/data/quitter.h"
#include "quitter/data/quitter_database.h"
#include "quitter/notifications/notifications_scheduler.h"

QCoro::Task<> UpdateQuitDataUseCase::launch(Quitter quitter) const {
  if (currentQuitter() == quitter) co_return;
  co_await QuitterDatabase().saveQuitter(quitter);
  // Once stored, the companions must show the same record even when the schedule could not be
  // rebuilt: that failure still reaches the caller, after the host was told.
  std::exception_ptr scheduling;
  try {
    co_await getIt<NotificationsScheduler>()->scheduleNotifications();
  } catch (...) {
    scheduling = std::current_exception();
  }
  co_await NativePlatformNotifier().notifyQuitterUpdate();
  if (scheduling) std::rethrow_exception(scheduling);
}
