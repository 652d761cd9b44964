#pragma once

#include <QCoro/QCoroTimer>
#include <QVariant>
#include <chrono>

#include "platform/native_host.h"

// Makes the host answer the free-space question with `bytes`, from the event loop as it would.
inline void answerFreeBytes(qint64 bytes) {
  NativeHost::instance().setMethodCallHandler(
      "storage_info", [bytes](const QString&, const QVariant&) -> QCoro::Task<QVariant> {
        co_await QCoro::sleepFor(std::chrono::milliseconds(0));
        co_return QVariant::fromValue(bytes);
      });
}
