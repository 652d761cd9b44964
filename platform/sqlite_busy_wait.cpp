#include "platform/sqlite_busy_wait.h"

#include <QThread>
#include <array>
#include <sqlite3.h>

#include "platform/sqlite_handle.h"

using namespace std::chrono_literals;

namespace {

// The sleep before each retry: the first retries come fast, then every 100 ms.
constexpr std::array<std::chrono::milliseconds, 10> kBusyDelays = {1ms,  2ms,  5ms,  10ms, 15ms,
                                                                   20ms, 25ms, 25ms, 50ms, 50ms};
constexpr std::chrono::milliseconds kBusyLongDelay = 100ms;

std::chrono::milliseconds busyDelay(int attempt) {
  return attempt < static_cast<int>(kBusyDelays.size()) ? kBusyDelays[attempt] : kBusyLongDelay;
}

std::chrono::milliseconds busyWaitedBefore(int attempt) {
  std::chrono::milliseconds waited{0};
  for (int i = 0; i < attempt && i < static_cast<int>(kBusyDelays.size()); ++i) {
    waited += kBusyDelays[i];
  }
  if (attempt > static_cast<int>(kBusyDelays.size())) {
    waited += kBusyLongDelay * (attempt - static_cast<int>(kBusyDelays.size()));
  }
  return waited;
}

}  // namespace

SqliteBusyWait::SqliteBusyWait(std::chrono::milliseconds budget)
    : SqliteBusyWait(budget, [](std::chrono::milliseconds delay) {
        QThread::msleep(static_cast<unsigned long>(delay.count()));
      }) {}

SqliteBusyWait::SqliteBusyWait(std::chrono::milliseconds budget, Sleep sleep)
    : m_budget(budget), m_sleep(std::move(sleep)) {}

bool SqliteBusyWait::installOn(const QSqlDatabase& db) const {
  sqlite3* connection = SqliteHandle::of(db);
  if (!connection) return false;
  // Replaces the driver's own fixed time-out.
  return sqlite3_busy_handler(connection, &SqliteBusyWait::onBusy,
                              const_cast<SqliteBusyWait*>(this)) == SQLITE_OK;
}

bool SqliteBusyWait::waitBeforeRetry(int attempt) const {
  const std::chrono::milliseconds delay = busyDelay(attempt);
  if (busyWaitedBefore(attempt) + delay > m_budget) return false;
  m_sleep(delay);
  return true;
}

int SqliteBusyWait::onBusy(void* self, int attempt) {
  return static_cast<const SqliteBusyWait*>(self)->waitBeforeRetry(attempt) ? 1 : 0;
}
