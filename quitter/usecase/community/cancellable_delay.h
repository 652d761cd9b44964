#pragma once

#include <QCoro/QCoroTask>
#include <chrono>
#include <coroutine>
#include <memory>

#include "platform/scheduler.h"

// A wait on the scheduler that can be called off: the waiter then resumes at once with false,
// so a loop waiting on it ends instead of hanging.
class CancellableDelay {
 public:
  CancellableDelay(std::shared_ptr<Scheduler> scheduler, std::chrono::milliseconds delay);
  ~CancellableDelay();
  CancellableDelay(const CancellableDelay&) = delete;
  CancellableDelay& operator=(const CancellableDelay&) = delete;

  // True once the time has passed, false when cancelled. One waiter at most.
  QCoro::Task<bool> wait();
  void cancel();

 private:
  enum class State { pending, elapsed, cancelled };
  struct Awaiter {
    CancellableDelay* delay;
    bool await_ready() const noexcept { return delay->m_state != State::pending; }
    void await_suspend(std::coroutine_handle<> waiter) noexcept { delay->m_waiter = waiter; }
    bool await_resume() const noexcept { return delay->m_state == State::elapsed; }
  };
  void finish(State state);

  std::shared_ptr<Scheduler> m_scheduler;
  Scheduler::Id m_id = 0;
  State m_state = State::pending;
  std::coroutine_handle<> m_waiter;
};
