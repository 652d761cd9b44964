#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <memory>

class BuddiesApi;
class BuddiesFetchInvitationsUseCase;
class BuddiesInvitationsDatabase;
class CredentialsDatabase;

// Accepts the request of a peer, then starts a fetch without waiting for it.
class BuddiesConfirmRequestUseCase {
 public:
  BuddiesConfirmRequestUseCase(std::shared_ptr<BuddiesApi> api,
                               std::shared_ptr<CredentialsDatabase> credentials,
                               std::shared_ptr<BuddiesInvitationsDatabase> invitations,
                               std::shared_ptr<BuddiesFetchInvitationsUseCase> fetch);

  // Signed out: UserNotLoggedInException; no invitation stored for the nick:
  // std::invalid_argument. Nothing is sent then.
  QCoro::Task<QString> launch(QString nick);

 private:
  std::shared_ptr<BuddiesApi> m_api;
  std::shared_ptr<CredentialsDatabase> m_credentials;
  std::shared_ptr<BuddiesInvitationsDatabase> m_invitations;
  std::shared_ptr<BuddiesFetchInvitationsUseCase> m_fetch;
};
