/*
 * Sends the trimmed nick, saves the nick the reply names, and then starts a detached refresh of
 * the public profile. The caller waits for the request and the save, so a failure of either ends
 * the launch before the refresh begins.
 */
#include "quitter/usecase/community/choose_nick_use_case.h"

#include "platform/detached_task.h"
#include "quitter/usecase/community/api/public_user_profile_use_case.h"
#include "quitter/usecase/community/api/public_users_profile_cache.h"
#include "quitter/usecase/community/choose_nick_api_call.h"
#include "quitter/usecase/credentials/api/credentials_database.h"

namespace {

// The parameters are taken by value because the detached coroutine can outlive the launch that
// started it.
QCoro::Task<> refreshOwnProfile(std::shared_ptr<PublicUserProfileUseCase> useCase,
                                std::shared_ptr<PublicUsersProfileCache> cache, QString nick) {
  co_await useCase->launch(nick);
  emit cache->changed();
}

}  // namespace

ChooseNickUseCase::ChooseNickUseCase(
    std::shared_ptr<ChooseNickApiCall> apiCall, std::shared_ptr<CredentialsDatabase> credentials,
    std::function<std::shared_ptr<PublicUserProfileUseCase>()> profileUseCase,
    std::shared_ptr<PublicUsersProfileCache> cache)
    : m_apiCall(std::move(apiCall)),
      m_credentials(std::move(credentials)),
      m_profileUseCase(std::move(profileUseCase)),
      m_cache(std::move(cache)) {}

QCoro::Task<> ChooseNickUseCase::launch(QString nick) const {
  const QString trimmed = nick.trimmed();
  const PrivateProfile profile = co_await m_apiCall->launch(trimmed);
  // The reply's spelling wins; without one, "  Lynx  " is saved as "Lynx".
  const QString chosen = profile.nick().value_or(trimmed);
  co_await m_credentials->saveNick(chosen);
  runDetached(refreshOwnProfile(m_profileUseCase(), m_cache, chosen),
              "Refreshing the profile after choosing a nick failed");
}
