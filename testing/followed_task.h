#pragma once

#include <QCoro/QCoroTask>
#include <exception>
#include <memory>

// What became of a task followed without blocking on it. A test waits for `ended` with a time
// limit of its own; the outcome outlives the test when the task never ends.
struct FollowedTask {
  bool ended = false;
  std::exception_ptr failure;

  // Whether the task failed with an exception of type E.
  template <class E>
  bool failedWith() const {
    if (!failure) return false;
    try {
      std::rethrow_exception(failure);
    } catch (const E&) {
      return true;
    } catch (...) {
      return false;
    }
  }
};

template <class T>
std::shared_ptr<FollowedTask> followTask(QCoro::Task<T> task) {
  auto outcome = std::make_shared<FollowedTask>();
  [](QCoro::Task<T> followed, std::shared_ptr<FollowedTask> into) -> QCoro::Task<> {
    try {
      co_await std::move(followed);
    } catch (...) {
      into->failure = std::current_exception();
    }
    into->ended = true;
  }(std::move(task), outcome);
  return outcome;
}
