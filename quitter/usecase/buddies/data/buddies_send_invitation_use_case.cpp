/*
 * Sends one invitation and then runs a full fetch before handing back the server's reply, so a
 * caller that gets the reply knows the fetch has ended too; an exception from either step reaches
 * the caller.
 */
#include "quitter/usecase/buddies/data/buddies_send_invitation_use_case.h"

#include "quitter/usecase/buddies/api/buddies_fetch_invitations_use_case.h"
#include "quitter/usecase/buddies/data/buddies_api.h"
#include "quitter/usecase/community/api/user_not_logged_in_exception.h"
#include "quitter/usecase/credentials/api/credentials_database.h"

BuddiesSendInvitationUseCase::BuddiesSendInvitationUseCase(
    std::shared_ptr<BuddiesApi> api, std::shared_ptr<CredentialsDatabase> credentials,
    std::shared_ptr<BuddiesFetchInvitationsUseCase> fetch)
    : m_api(std::move(api)), m_credentials(std::move(credentials)), m_fetch(std::move(fetch)) {}

QCoro::Task<QString> BuddiesSendInvitationUseCase::launch(QString targetNick) {
  if (!m_credentials->credentials()) throw UserNotLoggedInException();
  // Copied into the coroutine frame, so nothing after the first co_await reads a member of this
  // object.
  const std::shared_ptr<BuddiesFetchInvitationsUseCase> fetch = m_fetch;
  const QString reply = co_await m_api->invite(targetNick);
  // Not reached when invite throws: a refused invitation causes no fetch.
  co_await fetch->launch();
  co_return reply;
}
