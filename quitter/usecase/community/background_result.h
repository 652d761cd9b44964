#pragma once

#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTask>
#include <QFuture>
#include <QFutureWatcher>

// The result of work run in a background worker (QtConcurrent), awaited on the event loop.
// QCoro's own await of a QFuture can resume its coroutine a second time when the work ends while
// its watcher is being set up (a page of a thousand messages did so, under a busy loop); the
// watcher's end is heard here once.
template <class T>
QCoro::Task<T> backgroundResult(QFuture<T> future) {
  if (!future.isFinished()) {
    QFutureWatcher<T> watcher;
    watcher.setFuture(future);
    // The watcher reports through the event loop, so nothing is missed before this listens.
    if (!watcher.isFinished()) co_await qCoro(&watcher, &QFutureWatcherBase::finished);
  }
  co_return future.result();
}
