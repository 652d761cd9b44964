/*
 * Chooses between two paths by whether credentials are stored. Without them the local picture goes
 * at once, with no request and no minimum wait. With them the request comes first, then the stored
 * account is rewritten, then the change is signalled, so a failed request leaves the stored
 * account as it was.
 */
#include "quitter/usecase/profile/data/delete_avatar_use_case.h"

#include "quitter/infrastructure/user_avatar_database.h"
#include "quitter/usecase/credentials/api/credentials_database.h"
#include "quitter/usecase/profile/data/delete_avatar_api_call.h"
#include "quitter/usecase/profile/data/minimum_duration.h"

DeleteAvatarUseCase::DeleteAvatarUseCase(Services services) : m_services(std::move(services)) {}

QCoro::Task<> DeleteAvatarUseCase::launch() {
  // The copy lives in the coroutine frame, so the services stay alive even if the use case goes
  // while a co_await is pending.
  const Services services = m_services;
  if (!services.credentials->credentials()) {
    services.userAvatar->removeOfflineAvatar();
    co_return;
  }
  const MinimumDuration minimum(services.clock, services.scheduler);
  std::exception_ptr failure;
  try {
    co_await services.api->launch();
  } catch (...) {
    // A handler must not contain co_await, so the exception is kept here and rethrown after the
    // wait.
    failure = std::current_exception();
  }
  if (failure) {
    co_await minimum.waitForTheRest();
    std::rethrow_exception(failure);
  }
  // The account as it is now, without its picture.
  if (const std::optional<Credentials>& account = services.credentials->credentials()) {
    // Built from the credentials as read after the request, so an account signed out in the
    // meantime is not written back.
    const Credentials withoutPicture(account->userId(), account->nick(), account->isPasswordKnown(),
                                     std::nullopt, account->email(), account->accessToken(),
                                     account->refreshToken());
    co_await services.credentials->saveCredentials(withoutPicture);
  }
  emit services.userAvatar->changed();
  co_await minimum.waitForTheRest();
}
