#pragma once

#include <memory>

class BuddiesFetchInvitationsUseCase;

// Starts a fetch after an answer or a removal, not waited for; a failure only waits for the
// next fetch (a screen opening, the next action).
void startBuddiesRefetch(std::shared_ptr<BuddiesFetchInvitationsUseCase> fetch);
