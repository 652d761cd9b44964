/*
 * Fills the account's online backup from the local quit data when that backup carries the zero
 * date. The checks run from cheap to costly, and each one can end the coroutine: the access token,
 * the profile request, the backup date and last the local data.
 */
#include "quitter/usecase/settings/cloud_backup/fill_empty_cloud_backup_use_case.h"

#include "common/infrastructure/http/session_provider.h"
#include "quitter/data/current_quitter.h"
#include "quitter/data/quitter.h"
#include "quitter/usecase/credentials/api/load_private_profile_api_call.h"
#include "quitter/usecase/credentials/api/private_profile.h"
#include "quitter/usecase/credentials/api/update_cloud_backup_api_call.h"
#include "quitter/usecase/settings/cloud_backup/load_cloud_backup_use_case.h"

FillEmptyCloudBackupUseCase::FillEmptyCloudBackupUseCase(
    std::shared_ptr<SessionProvider> session, std::shared_ptr<LoadPrivateProfileApiCall> profile)
    : m_session(std::move(session)), m_profile(std::move(profile)) {}

QCoro::Task<> FillEmptyCloudBackupUseCase::launch() const {
  if (!m_session->accessToken()) co_return;
  const PrivateProfile profile = co_await m_profile->launch();
  const std::optional<QDateTime>& date = profile.dateLastCigarrete();
  // A missing date is not the same as a zero one: without a date nothing is posted, and a real
  // date such as 1740816000000 stops here too, so the upload cannot replace an existing backup.
  if (!date || !LoadCloudBackupUseCase::isEmptyBackupDate(*date)) co_return;
  const std::optional<Quitter> local = currentQuitter();
  if (!local) co_return;
  co_await UpdateCloudBackupApiCall().launch(*local);
}
