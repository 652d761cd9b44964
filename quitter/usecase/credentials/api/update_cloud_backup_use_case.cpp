#include "quitter/usecase/credentials/api/update_cloud_backup_use_case.h"

#include <exception>

#include "common/infrastructure/http/session_provider.h"
#include "platform/async_mutex.h"
#include "platform/crash_reporter.h"
#include "platform/detached_task.h"
#include "platform/service_registry.h"
#include "quitter/data/quitter.h"
#include "quitter/usecase/credentials/api/update_cloud_backup_api_call.h"

namespace {
// The uploads in flight take turns on this lock (first come, first posted).
struct CloudBackupUploadTurns {
  AsyncMutex turns;
};
}  // namespace

void UpdateCloudBackupUseCase::launch(const Quitter& quitter) const {
  if (!getIt<SessionProvider>()->accessToken()) return;
  runDetached(upload(quitter), "Posting the quit data backup");
}

QCoro::Task<> UpdateCloudBackupUseCase::upload(Quitter quitter) {
  const auto order = ServiceRegistry::instance().getOrRegister<CloudBackupUploadTurns>();
  const AsyncMutex::Guard turn = co_await order->turns.scoped();
  try {
    co_await UpdateCloudBackupApiCall().launch(quitter);
  } catch (const std::exception& e) {
    CrashReporter::instance().recordError(QString::fromUtf8(e.what()), {}, false,
                                          QStringLiteral("Posting the quit data backup"));
  }
}
