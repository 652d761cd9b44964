#pragma once

#include <QCoro/QCoroTask>
#include <exception>
#include <optional>
#include <type_traits>

// Runs the event loop until the task ends and hands back its result, or throws its failure.
// (QCoro::waitFor alone never returns when the task fails.)
template <class T>
T awaitTask(QCoro::Task<T> task) {
  std::exception_ptr failure;
  if constexpr (std::is_void_v<T>) {
    auto run = [](QCoro::Task<> inner, std::exception_ptr& caught) -> QCoro::Task<> {
      try {
        co_await std::move(inner);
      } catch (...) {
        caught = std::current_exception();
      }
    };
    QCoro::waitFor(run(std::move(task), failure));
    if (failure) std::rethrow_exception(failure);
  } else {
    auto run = [](QCoro::Task<T> inner,
                  std::exception_ptr& caught) -> QCoro::Task<std::optional<T>> {
      try {
        co_return co_await std::move(inner);
      } catch (...) {
        caught = std::current_exception();
      }
      co_return std::nullopt;
    };
    std::optional<T> result = QCoro::waitFor(run(std::move(task), failure));
    if (failure) std::rethrow_exception(failure);
    return std::move(*result);
  }
}
