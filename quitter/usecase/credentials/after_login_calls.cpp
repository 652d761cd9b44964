#include "quitter/usecase/credentials/after_login_calls.h"

#include "platform/detached_task.h"
#include "quitter/usecase/credentials/api/credentials_database.h"
#include "quitter/usecase/credentials/create_new_local_quitter_if_empty_use_case.h"

AfterLoginCalls::AfterLoginCalls(
    std::shared_ptr<CredentialsDatabase> credentialsDatabase,
    std::shared_ptr<CreateNewLocalQuitterIfEmptyUseCase> createNewLocalQuitter)
    : m_credentialsDatabase(std::move(credentialsDatabase)),
      m_createNewLocalQuitter(std::move(createNewLocalQuitter)) {}

QCoro::Task<> AfterLoginCalls::call(Credentials credentials) const {
  runDetached(m_credentialsDatabase->saveCredentials(std::move(credentials)),
              "Saving the signed-in account failed");
  co_await m_createNewLocalQuitter->launch();
}
