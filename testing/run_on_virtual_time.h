#pragma once

#include <QCoreApplication>
#include <QEventLoop>
#include <QCoro/QCoroTask>
#include <chrono>
#include <exception>
#include <stdexcept>

#include "testing/virtual_clock.h"

// Runs the task to its end on virtual time: the event loop's work, then the clock a step on
// while work waits on it, else the next event (work of other threads), until the task ends (at
// most `limit` of virtual time). Rethrows what the task threw.
inline void runOnVirtualTime(VirtualClock& clock, QCoro::Task<> task,
                             std::chrono::milliseconds step = std::chrono::milliseconds(1),
                             std::chrono::milliseconds limit = std::chrono::minutes(1)) {
  bool done = false;
  std::exception_ptr error;
  // A named closure: the coroutine reads its captures after the first suspension.
  auto body = [&]() -> QCoro::Task<> {
    try {
      co_await std::move(task);
    } catch (...) {
      error = std::current_exception();
    }
    done = true;
  };
  auto runner = body();
  auto elapsed = std::chrono::milliseconds(0);
  while (!done && elapsed <= limit) {
    QCoreApplication::processEvents();
    if (done) break;
    if (clock.pendingCount() > 0) {
      clock.advance(step);
      elapsed += step;
    } else {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
  }
  if (!done) throw std::runtime_error("the task did not end within the virtual time limit");
  if (error) std::rethrow_exception(error);
}
