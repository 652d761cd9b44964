/*
 * Launches one fetch as a detached coroutine and logs a std::exception from it, so the caller gets
 * control back without awaiting the request.
 */
#include "quitter/usecase/buddies/data/buddies_refetch.h"

#include <exception>

#include "quitter/usecase/buddies/api/buddies_fetch_invitations_use_case.h"
#include "quitter/usecase/buddies/buddies_log.h"

void startBuddiesRefetch(std::shared_ptr<BuddiesFetchInvitationsUseCase> fetch) {
  // The pointer is a parameter, not a capture: a parameter lives in the coroutine frame, while a
  // capture dies with this temporary lambda.
  [](std::shared_ptr<BuddiesFetchInvitationsUseCase> running) -> QCoro::Task<> {
    try {
      co_await running->launch();
    } catch (const std::exception& failure) {
      qCDebug(lcBuddies) << "Buddy invitations not refreshed:" << failure.what();
    }
  }(std::move(fetch));
}
