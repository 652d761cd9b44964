#pragma once

#include <QCoro/QCoroTask>
#include <QHash>
#include <chrono>
#include <functional>
#include <memory>

class QTimer;

// Runs work after a delay on the event loop. Everything that waits goes through here, so tests
// replace it with a virtual-time scheduler and never wait on real time.
class Scheduler {
 public:
  using Id = quint64;

  virtual ~Scheduler();

  // The registry's scheduler, else the process-wide one on real time.
  static std::shared_ptr<Scheduler> current();

  // Runs `work` once after `delay`; the id cancels it.
  virtual Id schedule(std::chrono::milliseconds delay, std::function<void()> work);
  virtual void cancel(Id id);

  // Completes after `delay`.
  QCoro::Task<> sleepFor(std::chrono::milliseconds delay);

 private:
  QHash<Id, QTimer*> m_timers;
  Id m_nextId = 1;
};
