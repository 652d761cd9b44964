#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <memory>

class BuddiesApi;
class BuddiesFetchInvitationsUseCase;
class CredentialsDatabase;

// Rejects a request received, withdraws one sent or ends a buddy relation, then starts a fetch
// without waiting for it.
class BuddiesDeleteRequestUseCase {
 public:
  BuddiesDeleteRequestUseCase(std::shared_ptr<BuddiesApi> api,
                              std::shared_ptr<CredentialsDatabase> credentials,
                              std::shared_ptr<BuddiesFetchInvitationsUseCase> fetch);

  // Signed out: UserNotLoggedInException, nothing sent.
  QCoro::Task<QString> launch(qint64 id, QString targetNick);

 private:
  std::shared_ptr<BuddiesApi> m_api;
  std::shared_ptr<CredentialsDatabase> m_credentials;
  std::shared_ptr<BuddiesFetchInvitationsUseCase> m_fetch;
};
