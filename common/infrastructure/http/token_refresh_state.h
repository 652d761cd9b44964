#pragma once

#include <QtGlobal>
#include <exception>

#include "platform/async_mutex.h"

// What all back-end clients of the process share about token refreshes (kept in the service
// registry): the lock that serialises them, and how the last exchange ended, so that callers
// who waited for it take its outcome instead of sending one exchange each.
struct TokenRefreshState {
  AsyncMutex lock;
  // Exchanges that have ended, successful or not.
  quint64 endedExchanges = 0;
  // The failure of the last exchange; null when it succeeded.
  std::exception_ptr lastFailure;
};
