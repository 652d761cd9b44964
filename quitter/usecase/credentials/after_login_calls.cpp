/*
 * Runs the steps that follow a successful sign-in: save the credentials, run the sign-in hooks,
 * pass on the profile, register the push token and launch the creation of a local quitter. Saving
 * and push registration are detached, so the call does not wait for them to finish; the hooks and
 * the local quitter are awaited in order.
 */
#include "quitter/usecase/credentials/after_login_calls.h"

#include "platform/detached_task.h"
#include "platform/service_registry.h"
#include "quitter/push/send_token_use_case.h"
#include "quitter/usecase/credentials/api/credentials_database.h"
#include "quitter/usecase/credentials/api/session_hooks.h"
#include "quitter/usecase/credentials/create_new_local_quitter_if_empty_use_case.h"

namespace {

// A use case of its own, alive until its request is through.
QCoro::Task<> registerPushTokenAfterLogin() {
  const std::shared_ptr<SendTokenUseCase> useCase = getIt<SendTokenUseCase>();
  co_await useCase->launch();
}

}  // namespace

AfterLoginCalls::AfterLoginCalls(
    std::shared_ptr<CredentialsDatabase> credentialsDatabase,
    std::shared_ptr<CreateNewLocalQuitterIfEmptyUseCase> createNewLocalQuitter,
    std::shared_ptr<SessionHooks> sessionHooks)
    : m_credentialsDatabase(std::move(credentialsDatabase)),
      m_createNewLocalQuitter(std::move(createNewLocalQuitter)),
      m_sessionHooks(std::move(sessionHooks)) {}

QCoro::Task<> AfterLoginCalls::call(Credentials credentials, PrivateProfile profile) const {
  // Started before the hooks, whose steps expect the new session to be current when they run.
  runDetached(m_credentialsDatabase->saveCredentials(std::move(credentials)),
              "Saving the signed-in account failed");
  // An exception from these awaited steps ends the call here, before the profile, the push token
  // and the local quitter get their turn.
  co_await m_sessionHooks->runSignIn();
  m_sessionHooks->runSignedInProfile(profile);
  runDetached(registerPushTokenAfterLogin(), "Registering the push token after a sign-in failed");
  co_await m_createNewLocalQuitter->launch();
}
