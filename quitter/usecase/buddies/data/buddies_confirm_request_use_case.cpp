/*
 * Accepts a peer's request by nick: it finds the stored invitation, sends its id and sender to the
 * server, starts a refetch and returns the server's reply. The local store is not changed here, so
 * the invitation keeps its old status until newer data reaches the store. The checks run inside
 * the coroutine, so their exceptions reach the caller when it awaits the task.
 */
#include "quitter/usecase/buddies/data/buddies_confirm_request_use_case.h"

#include <stdexcept>

#include "quitter/usecase/buddies/api/buddies_fetch_invitations_use_case.h"
#include "quitter/usecase/buddies/data/buddies_api.h"
#include "quitter/usecase/buddies/data/buddies_invitations_database.h"
#include "quitter/usecase/buddies/data/buddies_refetch.h"
#include "quitter/usecase/community/api/user_not_logged_in_exception.h"
#include "quitter/usecase/credentials/api/credentials_database.h"

BuddiesConfirmRequestUseCase::BuddiesConfirmRequestUseCase(
    std::shared_ptr<BuddiesApi> api, std::shared_ptr<CredentialsDatabase> credentials,
    std::shared_ptr<BuddiesInvitationsDatabase> invitations,
    std::shared_ptr<BuddiesFetchInvitationsUseCase> fetch)
    : m_api(std::move(api)),
      m_credentials(std::move(credentials)),
      m_invitations(std::move(invitations)),
      m_fetch(std::move(fetch)) {}

QCoro::Task<QString> BuddiesConfirmRequestUseCase::launch(QString nick) {
  if (!m_credentials->credentials()) throw UserNotLoggedInException();
  const std::optional<BuddiesInvitation> invitation = m_invitations->getInvitationForUser(nick);
  if (!invitation) throw std::invalid_argument("No buddy invitation from " + nick.toStdString());
  // Copied into the coroutine's frame so that nothing after the co_await reads a member; the use
  // case may be gone by the time the reply arrives. If the request throws, no refetch is started.
  const std::shared_ptr<BuddiesFetchInvitationsUseCase> fetch = m_fetch;
  const QString reply = co_await m_api->acceptInvitation(invitation->id, invitation->otherNick);
  startBuddiesRefetch(fetch);
  co_return reply;
}
