/*
 * Asks the server for the invitations of the signed-in account and splits each record into a peer
 * profile and an invitation, one list for each store. The account id is noted before the request
 * and compared after it, which ties the answer to the account that asked.
 */
#include "quitter/usecase/buddies/data/remote_buddies_fetch_invitations_use_case.h"

#include "platform/time_provider.h"
#include "quitter/usecase/buddies/data/buddies_api.h"
#include "quitter/usecase/buddies/data/buddies_invitation_mapper.h"
#include "quitter/usecase/buddies/data/buddies_invitations_database.h"
#include "quitter/usecase/community/api/public_users_profile_cache.h"
#include "quitter/usecase/credentials/api/credentials_database.h"

RemoteBuddiesFetchInvitationsUseCase::RemoteBuddiesFetchInvitationsUseCase(Services services)
    : m_services(std::move(services)) {}

QCoro::Task<> RemoteBuddiesFetchInvitationsUseCase::launch() {
  const std::optional<Credentials>& asking = m_services.credentials->credentials();
  // Signed out is no error here: no request, no exception.
  if (!asking) co_return;
  // The id is copied because the reference above follows the live credentials, which can change
  // during the request.
  const qint64 account = asking->userId();
  // Held for the whole request: the use case may be the caller's temporary.
  const Services services = m_services;
  const QList<BuddiesInvitationApiModel> records = co_await services.api->fetchInvitations();
  // The answer for an account that signed out meanwhile must not reach the next one.
  const std::optional<Credentials>& current = services.credentials->credentials();
  if (!current || current->userId() != account) co_return;
  // One time for the whole batch, so its profiles agree.
  const QDateTime now = services.clock->now().toLocalTime();
  QList<PublicUserProfile> peers;
  QList<BuddiesInvitation> invitations;
  for (const BuddiesInvitationApiModel& record : records) {
    peers << BuddiesInvitationMapper::peerProfile(record, now);
    invitations << BuddiesInvitationMapper::fromApiModel(record);
  }
  // Both lists are complete before either store is touched, so a record that fails to map changes
  // neither. Profiles go first: whoever reacts to the new invitations finds the peers already
  // cached.
  services.profiles->updateProfilesFromBuddyInvitations(peers);
  services.invitations->update(invitations);
}
