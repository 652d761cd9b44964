#pragma once

#include <QDateTime>
#include <QString>

// Diagnostic timings.
class DebugUtil {
 public:
  // Prints and returns "label: Nms", N the whole milliseconds since `start` (by the registry's
  // TimeProvider).
  static QString logElapsedTime(const QString& label, const QDateTime& start);
};
