#pragma once

#include <coroutine>
#include <optional>
#include <vector>

#include "common/navigation/navigation_result.h"

// The end of a route, awaitable: completes once, with the value the route was popped with
// (none when it closed without one). Awaiters resume on the next turn of the event loop.
class RouteCompletion {
 public:
  RouteCompletion() = default;
  RouteCompletion(const RouteCompletion&) = delete;
  RouteCompletion& operator=(const RouteCompletion&) = delete;

  void complete(std::optional<NavigationResult> result);

  // Refers to the completion, which the awaiting side keeps alive.
  struct Awaiter {
    RouteCompletion* completion;
    bool await_ready() const noexcept { return completion->m_completed; }
    void await_suspend(std::coroutine_handle<> handle) {
      completion->m_waiters.push_back(handle);
    }
    std::optional<NavigationResult> await_resume() const { return completion->m_result; }
  };
  Awaiter operator co_await() { return Awaiter{this}; }

 private:
  bool m_completed = false;
  std::optional<NavigationResult> m_result;
  std::vector<std::coroutine_handle<>> m_waiters;
};
