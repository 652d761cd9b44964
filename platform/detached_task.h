#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <exception>
#include <memory>

#include "platform/crash_reporter.h"

// Fire and forget: runs the task to its end without anyone awaiting it. Nothing may escape a
// coroutine, so a failure is an uncaught error named after `what`: a crash record, fatal unless
// it is a network failure.
template <class T>
void runDetached(QCoro::Task<T> task, const QString& what) {
  [](QCoro::Task<T> inner, QString label) -> QCoro::Task<> {
    try {
      co_await std::move(inner);
    } catch (const std::exception& e) {
      CrashReporter::instance().recordUncaught(e, label);
    } catch (...) {
      CrashReporter::instance().recordError("unknown error", {}, true, label);
    }
  }(std::move(task), what);
}

// The same for a coroutine of an object that nobody else holds (a factory's fresh instance): the
// task keeps `owner` alive until it ends, since the coroutine uses the object after suspending.
template <class Owner, class T>
void runDetached(std::shared_ptr<Owner> owner, QCoro::Task<T> task, const QString& what) {
  runDetached(
      [](std::shared_ptr<Owner> keptAlive [[maybe_unused]], QCoro::Task<T> inner) -> QCoro::Task<> {
        co_await std::move(inner);
      }(std::move(owner), std::move(task)),
      what);
}
