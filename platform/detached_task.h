#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <exception>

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
