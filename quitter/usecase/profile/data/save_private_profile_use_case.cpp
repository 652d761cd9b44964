/*
 * Requires stored credentials, posts the three values, and writes location and bio into the
 * profile cache only once the post has succeeded. A failed request therefore leaves the cache as
 * it was. The visibility is sent but not passed to the cache.
 */
#include "quitter/usecase/profile/data/save_private_profile_use_case.h"

#include "platform/time_provider.h"
#include "quitter/usecase/community/api/public_users_profile_cache.h"
#include "quitter/usecase/community/api/user_not_logged_in_exception.h"
#include "quitter/usecase/credentials/api/credentials_database.h"
#include "quitter/usecase/profile/data/save_private_profile_api_call.h"

SavePrivateProfileUseCase::SavePrivateProfileUseCase(
    std::shared_ptr<SavePrivateProfileApiCall> api, std::shared_ptr<CredentialsDatabase> credentials,
    std::shared_ptr<PublicUsersProfileCache> profiles, std::shared_ptr<TimeProvider> clock)
    : m_api(std::move(api)),
      m_credentials(std::move(credentials)),
      m_profiles(std::move(profiles)),
      m_clock(std::move(clock)) {}

QCoro::Task<> SavePrivateProfileUseCase::launch(QString location, QString bio,
                                                ProfileVisibility visibility) {
  if (!m_credentials->credentials()) throw UserNotLoggedInException();
  const std::shared_ptr<SavePrivateProfileApiCall> api = m_api;
  co_await api->launch(location, bio, visibility);
  // Read again because the account may have changed while the request was pending. Without an
  // account or a nick the cache update is skipped, and the save still counts as done.
  const std::optional<Credentials>& account = m_credentials->credentials();
  if (account && account->nick()) {
    m_profiles->updateLocationAndBio(*account->nick(), location, bio, m_clock->now().toLocalTime());
  }
}
