#pragma once

#include <exception>
#include <utility>

// Fakes fail their next call of a kind by holding an exception: throws it once and clears it.
inline void throwIfSet(std::exception_ptr& failure) {
  if (!failure) return;
  auto pending = std::exchange(failure, nullptr);
  std::rethrow_exception(pending);
}
