#pragma once

#include <QCoro/QCoroTask>
#include <memory>

class QuitterDatabase;
class TimeProvider;

// Gives a phone without quit data a default record after a sign-in: quit now, 10 a pack, 5 a day,
// 5.0 a pack, no currency. A phone with a record keeps it.
class CreateNewLocalQuitterIfEmptyUseCase {
 public:
  CreateNewLocalQuitterIfEmptyUseCase(std::shared_ptr<QuitterDatabase> quitterDatabase,
                                      std::shared_ptr<TimeProvider> clock);

  // The default record becomes current before this returns its task, so a record saved after it
  // (the account's own) lands last.
  QCoro::Task<> launch() const;

 private:
  std::shared_ptr<QuitterDatabase> m_quitterDatabase;
  std::shared_ptr<TimeProvider> m_clock;
};
