#include "quitter/usecase/onboarding/model/update_cloud_backup_use_case.h"

#include "common/infrastructure/http/session_provider.h"
#include "platform/detached_task.h"
#include "platform/service_registry.h"
#include "quitter/data/quitter.h"
#include "quitter/usecase/onboarding/model/update_cloud_backup_api_call.h"

void UpdateCloudBackupUseCase::launch(const Quitter& quitter) const {
  if (!getIt<SessionProvider>()->accessToken()) return;
  runDetached(UpdateCloudBackupApiCall().launch(quitter), "Posting the quit data backup");
}
