/*
 * Loads one public profile by nick and shares it before returning it. The awaited request comes
 * first, so a failed one leaves the cache and the invitation listener untouched. An HTTP error
 * status becomes MissingUserException, while other exceptions pass through unchanged.
 */
#include "quitter/usecase/community/remote_public_user_profile_use_case.h"

#include <optional>

#include "common/infrastructure/http/api_exceptions.h"
#include "common/infrastructure/http/http_status_exception.h"
#include "quitter/usecase/community/api/profile_invitation_listener.h"
#include "quitter/usecase/community/api/public_users_profile_cache.h"
#include "quitter/usecase/community/public_user_profile_api.h"

RemotePublicUserProfileUseCase::RemotePublicUserProfileUseCase(
    std::shared_ptr<PublicUserProfileApi> api, std::shared_ptr<PublicUsersProfileCache> cache,
    std::shared_ptr<ProfileInvitationListener> invitations)
    : m_api(std::move(api)), m_cache(std::move(cache)), m_invitations(std::move(invitations)) {}

QCoro::Task<PublicUserProfile> RemotePublicUserProfileUseCase::launch(QString nick) {
  std::optional<PublicUserProfile> profile;
  bool missing = false;
  try {
    profile = co_await m_api->fetchUserProfile(nick);
  } catch (const HttpStatusException&) {
    // The back end answers a nick it does not know with an error status.
    missing = true;
  }
  if (missing) throw MissingUserException();
  // The optional holds a value here, because a failed request has already left by an exception.
  m_cache->update(*profile);
  if (m_invitations) m_invitations->updateFromProfile(*profile);
  co_return PublicUserProfile(*profile);
}
