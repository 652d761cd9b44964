#include "quitter/usecase/credentials/api/update_cloud_backup_api_call.h"

#include "common/infrastructure/http/request_parameters.h"
#include "common/infrastructure/http/velmora_api_client.h"
#include "platform/service_registry.h"
#include "quitter/data/quitter.h"
#include "quitter/usecase/credentials/api/fill_quitter_params.h"

QCoro::Task<> UpdateCloudBackupApiCall::launch(Quitter quitter) const {
  RequestParameters parameters;
  fillQuitterParams(parameters, quitter);
  co_await getIt<VelmoraApiClient>()->doPost(QStringLiteral("users/saveProfileQuitData"),
                                             parameters);
}
