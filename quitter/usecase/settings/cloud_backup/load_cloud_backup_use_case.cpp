/*
 * Requests the private profile, parses it into quit data and sorts the outcome into three cases:
 * an exception, no backup, or the backup itself. The test for the zero date is shared with the use
 * case that fills an empty backup, so both agree on what empty means.
 */
#include "quitter/usecase/settings/cloud_backup/load_cloud_backup_use_case.h"

#include <stdexcept>

#include "quitter/data/quitter_parser.h"
#include "quitter/usecase/credentials/api/load_private_profile_api_call.h"
#include "quitter/usecase/credentials/api/private_profile.h"
#include "quitter/widgets/slow_future.h"

LoadCloudBackupUseCase::LoadCloudBackupUseCase(std::shared_ptr<LoadPrivateProfileApiCall> profile)
    : m_profile(std::move(profile)) {}

QCoro::Task<std::optional<Quitter>> LoadCloudBackupUseCase::launch() const {
  const PrivateProfile profile = co_await slowFuture(m_profile->launch());
  const std::optional<Quitter> backup = QuitterParser::fromPrivateProfile(profile);
  if (!backup) throw std::runtime_error("The online backup lacks part of the quit data");
  // Comes after the parse check, so a profile the parser rejects throws even if its date is 0.
  if (isEmptyBackupDate(backup->quitDate())) co_return std::nullopt;
  co_return backup;
}

bool LoadCloudBackupUseCase::isEmptyBackupDate(const QDateTime& date) {
  return date.toMSecsSinceEpoch() == 0;
}
