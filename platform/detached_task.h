#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <exception>

#include "platform/crash_reporter.h"

// Fire and forget: runs the task to its end without anyone awaiting it. Nothing may escape a
// coroutine, so a failure becomes a non-fatal crash report named after `what`.
template <class T>
void runDetached(QCoro::Task<T> task, const QString& what) {
  [](QCoro::Task<T> inner, QString label) -> QCoro::Task<> {
    try {
      co_await std::move(inner);
    } catch (const std::exception& e) {
      CrashReporter::instance().recordNonFatal(label, QString::fromUtf8(e.what()));
    } catch (...) {
      CrashReporter::instance().recordNonFatal(label, "unknown error");
    }
  }(std::move(task), what);
}
