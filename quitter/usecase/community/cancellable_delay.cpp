/*
 * Runs one scheduled timer that a coroutine can wait for; the timer and cancel both end in finish,
 * which settles the state.
 */
#include "quitter/usecase/community/cancellable_delay.h"

CancellableDelay::CancellableDelay(std::shared_ptr<Scheduler> scheduler,
                                   std::chrono::milliseconds delay)
    : m_scheduler(std::move(scheduler)) {
  m_id = m_scheduler->schedule(delay, [this] { finish(State::elapsed); });
}

CancellableDelay::~CancellableDelay() {
  // The scheduled callback holds a bare `this`, so it must not outlive the object.
  if (m_state == State::pending) m_scheduler->cancel(m_id);
}

QCoro::Task<bool> CancellableDelay::wait() {
  Awaiter awaiter{this};
  co_return co_await awaiter;
}

void CancellableDelay::cancel() {
  if (m_state != State::pending) return;
  m_scheduler->cancel(m_id);
  finish(State::cancelled);
}

void CancellableDelay::finish(State state) {
  m_state = state;
  // The state is set first because the resumed waiter reads it. The handle is cleared before
  // resuming, so it cannot be resumed twice.
  if (const std::coroutine_handle<> waiter = std::exchange(m_waiter, nullptr)) waiter.resume();
}
