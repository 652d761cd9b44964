#include "platform/async_mutex.h"

#include <QTimer>

struct AsyncMutex::Awaiter {
  AsyncMutex* mutex;
  bool await_ready() const noexcept {
    if (mutex->m_locked) return false;
    mutex->m_locked = true;
    return true;
  }
  void await_suspend(std::coroutine_handle<> handle) { mutex->m_waiters.push_back(handle); }
  void await_resume() const noexcept {}
};

QCoro::Task<> AsyncMutex::lock() { co_await Awaiter{this}; }

QCoro::Task<AsyncMutex::Guard> AsyncMutex::scoped() {
  co_await lock();
  co_return Guard(this);
}

void AsyncMutex::unlock() {
  if (m_waiters.empty()) {
    m_locked = false;
    return;
  }
  // The lock passes straight to the next waiter; it stays locked meanwhile.
  auto next = m_waiters.front();
  m_waiters.pop_front();
  QTimer::singleShot(0, [next] { next.resume(); });
}
