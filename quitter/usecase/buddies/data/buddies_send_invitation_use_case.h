#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <memory>

class BuddiesApi;
class BuddiesFetchInvitationsUseCase;
class CredentialsDatabase;

// Invites a peer, then fetches the invitations again and waits for them.
class BuddiesSendInvitationUseCase {
 public:
  BuddiesSendInvitationUseCase(std::shared_ptr<BuddiesApi> api,
                               std::shared_ptr<CredentialsDatabase> credentials,
                               std::shared_ptr<BuddiesFetchInvitationsUseCase> fetch);

  // Signed out: UserNotLoggedInException, nothing sent.
  QCoro::Task<QString> launch(QString targetNick);

 private:
  std::shared_ptr<BuddiesApi> m_api;
  std::shared_ptr<CredentialsDatabase> m_credentials;
  std::shared_ptr<BuddiesFetchInvitationsUseCase> m_fetch;
};
