/*
 * Gives the pure virtual launch() a body that completes at once.
 */
#include "quitter/usecase/community/api/fetch_last_message_use_case.h"

QCoro::Task<> FetchLastMessageUseCase::launch() { co_return; }
