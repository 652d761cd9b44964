#pragma once

#include <QCoro/QCoroTask>

// Fetches the signed-in account's buddy invitations into the buddies' stores and the peers'
// profiles into the public-profile cache; signed out it returns at once. A factory in the
// registry, registered by the buddies feature (the community screen starts it when it opens).
class BuddiesFetchInvitationsUseCase {
 public:
  virtual ~BuddiesFetchInvitationsUseCase() = default;
  // No connection: OfflineException; a reply it cannot read: UnknownApiException.
  virtual QCoro::Task<> launch() = 0;
};
