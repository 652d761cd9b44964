#pragma once

#include <QCoro/QCoroTask>
#include <memory>

#include "quitter/usecase/credentials/api/credentials.h"
#include "quitter/usecase/credentials/api/private_profile.h"

class CredentialsDatabase;
class CreateNewLocalQuitterIfEmptyUseCase;
class SessionHooks;

// What every successful sign-in and sign-up does next.
class AfterLoginCalls {
 public:
  AfterLoginCalls(std::shared_ptr<CredentialsDatabase> credentialsDatabase,
                  std::shared_ptr<CreateNewLocalQuitterIfEmptyUseCase> createNewLocalQuitter,
                  std::shared_ptr<SessionHooks> sessionHooks);

  // The session is current at once (its write is not waited for), then the other features drop
  // what a previous account left and take the signed-in profile (session hooks); completes when
  // the default quit record step is done.
  QCoro::Task<> call(Credentials credentials, PrivateProfile profile) const;

 private:
  std::shared_ptr<CredentialsDatabase> m_credentialsDatabase;
  std::shared_ptr<CreateNewLocalQuitterIfEmptyUseCase> m_createNewLocalQuitter;
  std::shared_ptr<SessionHooks> m_sessionHooks;
};
