#pragma once

#include <memory>

#include "quitter/usecase/community/api/public_user_profile_use_case.h"

class ProfileInvitationListener;
class PublicUserProfileApi;
class PublicUsersProfileCache;

// Loads the profile from the back end, then puts it in the cache and tells the invitation store.
class RemotePublicUserProfileUseCase : public PublicUserProfileUseCase {
 public:
  // `invitations` may be null while no buddies store listens.
  RemotePublicUserProfileUseCase(std::shared_ptr<PublicUserProfileApi> api,
                                 std::shared_ptr<PublicUsersProfileCache> cache,
                                 std::shared_ptr<ProfileInvitationListener> invitations);

  QCoro::Task<PublicUserProfile> launch(QString nick) override;

 private:
  std::shared_ptr<PublicUserProfileApi> m_api;
  std::shared_ptr<PublicUsersProfileCache> m_cache;
  std::shared_ptr<ProfileInvitationListener> m_invitations;
};
