#pragma once

#include <QDateTime>

// Past and future against the app's time source (the registry's `TimeProvider`, asked at every
// call so a test can swap the clock).
namespace DateExtension {
// Strictly before now.
bool isPast(const QDateTime& date);
// Strictly after now.
bool isFuture(const QDateTime& date);
}  // namespace DateExtension
