#pragma once

#include <memory>

#include "quitter/usecase/buddies/api/buddies_fetch_invitations_use_case.h"

class BuddiesApi;
class BuddiesInvitationsDatabase;
class CredentialsDatabase;
class PublicUsersProfileCache;
class TimeProvider;

// The fetch over "buddies/invitations": peers to the profile cache, then the invitations to
// their store. A failure leaves both as they were.
class RemoteBuddiesFetchInvitationsUseCase : public BuddiesFetchInvitationsUseCase {
 public:
  struct Services {
    std::shared_ptr<BuddiesApi> api;
    std::shared_ptr<CredentialsDatabase> credentials;
    std::shared_ptr<PublicUsersProfileCache> profiles;
    std::shared_ptr<BuddiesInvitationsDatabase> invitations;
    std::shared_ptr<TimeProvider> clock;
  };

  explicit RemoteBuddiesFetchInvitationsUseCase(Services services);

  QCoro::Task<> launch() override;

 private:
  Services m_services;
};
