#pragma once

#include <QCoro/QCoroTask>
#include <chrono>
#include <exception>
#include <optional>
#include <type_traits>

// Waits one second (on the registry's scheduler).
QCoro::Task<> shortDelay();

// The task's value, no earlier than one second after the call: user-triggered requests that the
// user waits for never flash past. A failure is raised once both have finished.
template <class T>
QCoro::Task<T> slowFuture(QCoro::Task<T> future) {
  QCoro::Task<> delay = shortDelay();
  std::exception_ptr error;
  if constexpr (std::is_void_v<T>) {
    try {
      co_await std::move(future);
    } catch (...) {
      error = std::current_exception();
    }
    co_await std::move(delay);
    if (error) std::rethrow_exception(error);
  } else {
    std::optional<T> value;
    try {
      value.emplace(co_await std::move(future));
    } catch (...) {
      error = std::current_exception();
    }
    co_await std::move(delay);
    if (error) std::rethrow_exception(error);
    co_return std::move(*value);
  }
}
