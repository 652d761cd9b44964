#pragma once

#include <QCoro/QCoroTask>
#include <coroutine>
#include <deque>

// A first-in, first-out lock for coroutines on one event loop. Waiters resume from the event
// loop, in the order they asked, never inside unlock().
class AsyncMutex {
 public:
  QCoro::Task<> lock();
  void unlock();
  bool isLocked() const { return m_locked; }
  // Coroutines waiting for the lock.
  std::size_t waiting() const { return m_waiters.size(); }

  // Holds the lock for a scope: `auto guard = co_await mutex.scoped();`
  class Guard {
   public:
    explicit Guard(AsyncMutex* mutex) : m_mutex(mutex) {}
    Guard(Guard&& other) noexcept : m_mutex(std::exchange(other.m_mutex, nullptr)) {}
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;
    Guard& operator=(Guard&&) = delete;
    ~Guard() {
      if (m_mutex) m_mutex->unlock();
    }

   private:
    AsyncMutex* m_mutex;
  };
  QCoro::Task<Guard> scoped();

 private:
  struct Awaiter;
  bool m_locked = false;
  std::deque<std::coroutine_handle<>> m_waiters;
};
