#pragma once

#include <chrono>
#include <functional>

class QSqlDatabase;

// How an SQLite connection waits while another connection holds the file locked: short sleeps
// that grow to 100 ms, for a budget of time in all, then the statement fails as busy. Installed
// on a connection before its first statement; it must outlive the connections it is installed on.
class SqliteBusyWait {
 public:
  using Sleep = std::function<void(std::chrono::milliseconds)>;

  // Longer than any holder but a stuck one keeps a store.
  static constexpr std::chrono::milliseconds kDefaultBudget{30000};

  // A budget of real sleep.
  explicit SqliteBusyWait(std::chrono::milliseconds budget = kDefaultBudget);
  // `sleep` is called from the thread whose statement waits.
  SqliteBusyWait(std::chrono::milliseconds budget, Sleep sleep);

  // False when `db` is not an open SQLite connection.
  bool installOn(const QSqlDatabase& db) const;

  // Sleeps before retry number `attempt` (from 0), or says that the budget is spent. For the
  // statements SQLite fails as busy without waiting (to break a possible deadlock).
  bool waitBeforeRetry(int attempt) const;

 private:
  static int onBusy(void* self, int attempt);

  std::chrono::milliseconds m_budget;
  Sleep m_sleep;
};
